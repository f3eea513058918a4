#pragma once

#include "engine/DisplayObject.hpp"

namespace kipzo {

/// Where edges of an object are to lie. An axis without an edge stays as it is; of two, top and left win.
struct Edges {
    std::optional<float> top;
    std::optional<float> left;
    std::optional<float> right;
    std::optional<float> bottom;
};

/// Puts the edges of the object's bounds on content coordinates, however its ancestors are moved or scaled.
void align(DisplayObject& object, const Edges& edges);

/// The same by edges in screen pixels.
void alignBounds(DisplayObject& object, const Edges& edges);

/// For a group centred on its origin: by its own size, in its parent's coordinates.
void alignGroup(DisplayObject& object, const Edges& edges);

/// Both move the object to its aligned place, with the timing of the parameters.
Transition alignWithTransition(DisplayObject& object, const Edges& edges, const TransitionParams& params);
Transition alignGroupWithTransition(DisplayObject& object, const Edges& edges,
                                    const TransitionParams& params);

/// Both jump to the aligned place and move back to where the object is now.
Transition moveFromAlignment(DisplayObject& object, const Edges& edges, const TransitionParams& params);
Transition moveFromAlignmentGroup(DisplayObject& object, const Edges& edges, const TransitionParams& params);

/// Puts the object's top-left corner on a point of its parent. Does nothing without a parent.
void putInPlaceholder(DisplayObject& object, Vec2 placeholder);

/// The product of the ancestors' scales on each axis.
Vec2 getAbsScale(const DisplayObject& object);

} // namespace kipzo
