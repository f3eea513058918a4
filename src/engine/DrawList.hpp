#pragma once

#include "engine/Color.hpp"
#include "engine/Graphics.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <variant>
#include <vector>

namespace kipzo {

/// One picture of a texture. A trimmed frame keeps its full size, of which only `ink` is stored and drawn.
struct Frame {
    TexturePtr texture;
    /// Where the ink lies in the texture, in pixels.
    Rect region;
    /// Where the ink lies in the picture, from its top-left corner.
    Rect ink;
    Size size;

    static Frame whole(TexturePtr texture);
    static Frame untrimmed(TexturePtr texture, Rect region);
    static Frame trimmed(TexturePtr texture, Rect region, Vec2 offset, Size fullSize);
};

/// Shows only the part of an object that lies under it. It is centred on (x, y) of the object's own
/// coordinates.
struct Mask {
    /// From `Graphics::loadMask`; without one the mask is a plain rectangle.
    TexturePtr texture;
    Size size;
    float x = 0;
    float y = 0;
    float xScale = 1;
    float yScale = 1;
    float rotation = 0;

    static Mask image(TexturePtr texture);
    static Mask rectangle(Rect area);

    Transform transform() const { return Transform::of({x, y}, rotation, xScale, yScale); }
    Rect box() const { return Rect::around({}, size); }
};

/// How something is drawn, its ancestors included.
struct DrawState {
    /// To pixels.
    Transform transform;
    Color color;
    BlendMode blendMode = BlendMode::Normal;

    DrawState tinted(const Color& by) const {
        return {transform, {color.r * by.r, color.g * by.g, color.b * by.b, color.a * by.a}, blendMode};
    }
};

/// One frame's drawing as triangles in pixels, with premultiplied colours. Whatever lies off the screen is
/// left out, and shapes of one texture share a batch wherever that cannot change what is seen. Added light
/// may change its order against other added light, which moves a pixel by a rounding step at most.
class DrawList {
public:
    struct Vertex {
        Vec2 position;
        std::array<std::uint8_t, 4> color;
        Vec2 uv;
    };

    struct Batch {
        /// Null for plain colour.
        const Texture* texture;
        /// Never Add: added light is a normal blend whose alpha is 0.
        BlendMode blendMode;
        /// No vertex is translucent, so an opaque texture needs no blending.
        bool isSolid;
        /// For `indicesOf`.
        std::size_t content;
    };

    /// What lies between a BeginMask and its EndMask shows only under the mask.
    struct BeginMask {
        const Texture* texture;
        /// Clockwise from the mask's top-left corner.
        std::array<Vec2, 4> corners;
        /// The part of the screen that can show anything.
        Rect clip;
        /// An upright rectangle without a texture: the clip says it all.
        bool isClipOnly;
    };
    struct EndMask {};

    using Command = std::variant<Batch, BeginMask, EndMask>;

    void reset(Size pixels);

    /// A frame, centred on the origin of the state's transform.
    void addFrame(const Frame& frame, const DrawState& state);
    /// The pixels `region` of a texture, stretched over `box`.
    void addQuad(const Texture& texture, const Rect& region, const Rect& box, const DrawState& state);
    /// A convex polygon with smooth edges.
    void addPolygon(std::span<const Vec2> points, const DrawState& state);
    /// A line through the points, with smooth edges.
    void addLine(std::span<const Vec2> points, float width, bool isClosed, const DrawState& state);

    /// False, with nothing to end, when the mask hides everything.
    [[nodiscard]] bool beginMask(const Mask& mask, const Transform& toPixels);
    void endMask();

    /// Whether any of a box, in pixels, can be seen.
    bool isVisible(const Rect& box) const { return clips_.back().intersects(box); }

    const std::vector<Command>& commands() const { return commands_; }
    /// Into `vertices`, three for each triangle.
    const std::vector<int>& indicesOf(const Batch& batch) const { return contents_[batch.content].indices; }
    const std::vector<Vertex>& vertices() const { return vertices_; }

private:
    /// What a shape may touch.
    struct Footprint {
        Rect box;
        /// Added light: two of these give the same sum in either order.
        bool isAdded;

        bool mustFollow(const Footprint& earlier) const {
            return !(isAdded && earlier.isAdded) && box.intersects(earlier.box);
        }
    };

    struct Content {
        std::vector<int> indices;
        std::vector<Footprint> shapes;
    };

    /// The batch that takes a shape within that box.
    Batch& batchFor(const Texture* texture, const DrawState& state, const Rect& box);
    Batch* batchToJoin(const Texture* texture, BlendMode blendMode, const Footprint& shape);
    /// An earlier batch of that kind, moved to the end if nothing drawn since covers it.
    Batch* batchToMove(const Texture* texture, BlendMode blendMode);
    /// Whether shapes drawn before the command at `first` could be drawn after everything from there on.
    /// `patience` counts the comparisons left.
    bool canPass(std::span<const Footprint> shapes, std::size_t first, std::ptrdiff_t& patience) const;
    /// The BeginMask of the EndMask at `end`.
    std::size_t beginOf(std::size_t end) const;
    void addCorners(const Batch& batch, const std::array<Vertex, 4>& corners);
    void addPixelPolygon(std::span<const Vec2> points, const DrawState& state);

    std::vector<Command> commands_;
    std::vector<Vertex> vertices_;
    /// Kept from frame to frame for their memory; the first `batchCount_` are in use.
    std::vector<Content> contents_;
    std::size_t batchCount_ = 0;
    std::vector<Rect> clips_{Rect{}};
    std::vector<Vec2> scratch_;
};

} // namespace kipzo
