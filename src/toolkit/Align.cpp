/*
 * Moves display objects so that chosen edges of their boxes lie at wanted coordinates, at once or
 * through a transition. The aligners share one offset calculation and differ in the box they
 * measure and the coordinates they compare in. The transition functions run an aligner on the
 * object itself, either to learn the target or to set the start.
 */
#include "toolkit/Align.hpp"

#include "engine/Engine.hpp"

namespace kipzo {

namespace {

using Aligner = void (*)(DisplayObject&, const Edges&);

/// How far a box must move for its edges to lie where they are wanted.
Vec2 offsetTo(const Edges& edges, const Rect& box) {
    // With a goal of 10 for the left edge and a box from 30 to 50 the result is -20, whatever the
    // right goal is. Without a goal, high is subtracted from itself and gives 0.
    const auto along = [](std::optional<float> lowGoal, float low, std::optional<float> highGoal,
                          float high) { return lowGoal ? *lowGoal - low : highGoal.value_or(high) - high; };
    return {along(edges.left, box.left, edges.right, box.right),
            along(edges.top, box.top, edges.bottom, box.bottom)};
}

/// The parameters with the aligned position as their x and y.
TransitionParams aimed(DisplayObject& object, Aligner aligner, const Edges& edges, TransitionParams params) {
    // The aligner really moves the object, so its place is kept and put back; otherwise the
    // transition would start at its own target.
    const Vec2 present = object.position();
    aligner(object, edges);
    params.x = object.x;
    params.y = object.y;
    object.setPosition(present);
    return params;
}

Transition jumpAndReturn(DisplayObject& object, Aligner aligner, const Edges& edges,
                         TransitionParams params) {
    // Read before the aligner runs, as these are the coordinates to return to.
    params.x = object.x;
    params.y = object.y;
    aligner(object, edges);
    return object.transitionTo(params);
}

} // namespace

void align(DisplayObject& object, const Edges& edges) {
    Vec2 offset = offsetTo(edges, object.contentBounds());
    // The offset is a distance, not a point: subtracting the converted zero point removes the
    // parent's position and leaves its scale and rotation.
    if (const Group* parent = object.parent())
        offset = parent->contentToLocal(offset) - parent->contentToLocal({});
    object.translate({edges.left || edges.right ? offset.x : 0, edges.top || edges.bottom ? offset.y : 0});
}

void alignBounds(DisplayObject& object, const Edges& edges) {
    const Screen& screen = object.engine().screen;
    const float toPixels = 1 / screen.contentScale;
    object.translate(offsetTo(edges, Transform::of({}, 0, toPixels, toPixels).apply(object.contentBounds())));
    if (edges.left)
        object.x += screen.originX;
    else if (edges.right)
        object.x -= screen.originX;
}

void alignGroup(DisplayObject& object, const Edges& edges) {
    // Position 100 with width 40 gives a box from 80 to 120, so a left goal of 0 moves x to 20.
    object.translate(offsetTo(edges, Rect::around(object.position(), {object.width(), object.height()})));
}

Transition alignWithTransition(DisplayObject& object, const Edges& edges, const TransitionParams& params) {
    return object.transitionTo(aimed(object, align, edges, params));
}

Transition alignGroupWithTransition(DisplayObject& object, const Edges& edges,
                                    const TransitionParams& params) {
    return object.transitionTo(aimed(object, alignGroup, edges, params));
}

Transition moveFromAlignment(DisplayObject& object, const Edges& edges, const TransitionParams& params) {
    return jumpAndReturn(object, align, edges, params);
}

Transition moveFromAlignmentGroup(DisplayObject& object, const Edges& edges, const TransitionParams& params) {
    return jumpAndReturn(object, alignGroup, edges, params);
}

void putInPlaceholder(DisplayObject& object, Vec2 placeholder) {
    if (!object.parent())
        return;
    const Vec2 corner = object.parent()->localToContent(placeholder);
    align(object, {.top = corner.y, .left = corner.x});
}

Vec2 getAbsScale(const DisplayObject& object) {
    Vec2 scale{1, 1};
    // The object's own scale is left out; without a parent the result is 1 on both axes.
    for (const Group* ancestor = object.parent(); ancestor; ancestor = ancestor->parent())
        scale = {scale.x * ancestor->xScale, scale.y * ancestor->yScale};
    object.engine().print("xScale ={}   yScale={}", scale.x, scale.y);
    return scale;
}

} // namespace kipzo
