#pragma once

#include "engine/DrawList.hpp"
#include "platform/sdl/Sdl.hpp"

#include <SDL_opengl.h>

#include <exception>
#include <functional>
#include <future>
#include <optional>
#include <vector>

namespace kipzo::sdl {

/// A texture whose pixels reach the GPU when they are first needed.
class LazyTexture : public Texture {
public:
    /// `decode` gives RGBA bytes, not premultiplied.
    LazyTexture(Size size, std::function<Surface()> decode, bool isMask = false)
        : size_(size), decode_(std::move(decode)), isMask_(isMask) {}
    LazyTexture(const LazyTexture&) = delete;
    LazyTexture& operator=(const LazyTexture&) = delete;
    ~LazyTexture() override;

    Size size() const override { return size_; }

    /// Decodes on a thread of its own, so that the pictures of a screen are decoded side by side and wait for
    /// the renderer only as they are uploaded.
    void decodeAhead() const;
    /// Waits for what `decodeAhead` began, and throws as decoding does. A picture that failed throws so
    /// again, and at its upload.
    void awaitDecoded() const;
    bool hasFailed() const { return fault_ != nullptr; }
    /// Whether decoding began, ahead or for an upload.
    bool hasStartedDecoding() const { return !decode_; }
    /// Whether it can be uploaded without waiting.
    bool isDecoded() const;
    bool isUploaded() const { return gpu_ != nullptr; }

private:
    friend class Renderer;

    /// Premultiplied.
    struct Pixels {
        Surface surface;
        bool isOpaque;
    };

    static Pixels prepare(Surface surface);
    Pixels takePixels() const;

    Size size_;
    mutable std::function<Surface()> decode_;
    mutable std::future<Pixels> ahead_;
    mutable std::optional<Pixels> decoded_;
    mutable std::exception_ptr fault_;
    /// Held so that the renderer outlives every texture of its own.
    mutable std::shared_ptr<SDL_Renderer> renderer_;
    /// The renderer's count of the bytes of its textures destroyed since the driver last let go of them.
    mutable std::shared_ptr<std::size_t> freedBytes_;
    mutable GpuTexture gpu_;
    mutable bool isOpaque_ = false;
    bool isMask_;
    /// Of a mask, each half the size of the one before: an iris shrinks its picture to a few pixels, and
    /// drawn that small from the whole one, its edge would be a staircase.
    mutable std::vector<GpuTexture> smaller_;
};

/// A window, and the drawing of DrawLists into it.
class Renderer {
public:
    /// Throws when there is no display, or none that can blend as the game needs.
    Renderer(const char* title, Size size, Uint32 windowFlags, Uint32 rendererFlags);

    SDL_Window* window() const { return window_; }
    Size outputSize() const;

    void upload(const LazyTexture& texture);

    /// Draws into a part of the window, and black around it.
    void draw(const DrawList& list, const SDL_Rect& viewport);
    /// Draws over what the last `draw` left, in its viewport.
    void drawOver(const DrawList& list);
    void present();
    /// Waits for the drawing to be done.
    void finish();
    /// What the last `draw` left in its viewport, as RGBA bytes. Call it before `present`.
    Surface readPixels();

private:
    void run(const DrawList& list, const DrawList::Batch& batch);
    void begin(const DrawList::BeginMask& mask);
    void end();
    void restoreTarget();
    /// The copy of a mask that is drawn about as large as it is.
    SDL_Texture* pictureOf(const LazyTexture& mask, const std::array<Vec2, 4>& corners);
    void drawCorners(SDL_Texture* texture, const std::array<Vec2, 4>& corners,
                     const std::array<Vec2, 4>& uvs);
    SDL_Texture* layer(std::size_t depth);
    void letGoOfFreed();

    SDL_Window* window_;
    std::shared_ptr<SDL_Renderer> renderer_;
    std::shared_ptr<std::size_t> freedBytes_ = std::make_shared<std::size_t>(0);
    /// Of the driver's, as far as they can be told: one for each change of target and for each 64 MB of
    /// large textures drawn, and one more.
    float batchesThisFrame_ = 1;
    /// In any one frame.
    float mostBatches_ = 1;
    /// OpenGL's, when the renderer draws with it.
    void(APIENTRY* flush_)() = nullptr;
    PFNGLFENCESYNCPROC fenceSync_ = nullptr;
    PFNGLCLIENTWAITSYNCPROC clientWaitSync_ = nullptr;
    PFNGLDELETESYNCPROC deleteSync_ = nullptr;
    SDL_Rect viewport_{};
    std::vector<DrawList::BeginMask> masks_;
    /// One off-screen picture for each depth of masks.
    std::vector<GpuTexture> layers_;
};

} // namespace kipzo::sdl
