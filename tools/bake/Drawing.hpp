#pragma once

#include "bake/Art.hpp"

namespace kipzo::bake {

/// An SVG source, joined with the palette and the drawings it includes.
class Drawing {
public:
    /// Throws a SourceError for broken XML or a reference to an id that nothing has.
    Drawing(const Path& file, const Path& palette);

    struct Group {
        /// Its box is empty, and `kept` and `file` unset, until it is rendered.
        Picture picture;
        std::optional<Rect> box;
        std::string markup;
        int line = 0;
    };

    const std::vector<Group>& groups() const { return groups_; }
    /// Changes whenever any of the pictures may.
    std::string fingerprint() const { return rootAttributes_ + definitions_; }

    struct Rendering {
        Bitmap pixels;
        Rect box;
    };

    /// In the group's box, or cut to its ink.
    Rendering render(const Group& group) const;
    /// An SVG file of the group alone, in that box, which needs nothing else to be drawn.
    std::string standalone(const Group& group, const Rect& box) const;

private:
    std::string document(const Group& group, const Rect& view, Size pixels) const;
    Rect outline(const Group& group) const;
    Rendering renderIn(const Group& group, const Rect& box) const;

    std::string rootAttributes_;
    std::string definitions_;
    std::vector<Group> groups_;
};

} // namespace kipzo::bake
