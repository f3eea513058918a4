#pragma once

#include "engine/Geometry.hpp"
#include "engine/Ref.hpp"

#include <cstdint>
#include <vector>

class b2Body;

namespace kipzo {

class DisplayObject;
class Physics;

/// Two bodies meet only when the category of each is in the mask of the other.
struct CollisionFilter {
    std::uint16_t categoryBits = 1;
    std::uint16_t maskBits = 0xffff;
};

/// Two bodies meet only when at least one is dynamic.
enum class BodyType { Static, Kinematic, Dynamic };

/// One shape of a body, around the object's position: a convex polygon in either direction, or else a circle.
struct BodyElement {
    static constexpr std::size_t maxVertices = 8;

    std::vector<Vec2> vertices;
    float radius = 0;

    static BodyElement circle(float radius) { return {.radius = radius}; }
    static BodyElement box(Rect r) {
        return {.vertices = {{r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}}};
    }
};

struct BodyParams {
    BodyType type = BodyType::Dynamic;
    /// Numbered from 1 in contacts.
    std::vector<BodyElement> elements;
    CollisionFilter filter;
    bool isSensor = true;
    float density = 1;
    float friction = 0.3f;
    float bounce = 0.2f;
};

enum class ContactPhase { Began, Ended };

struct Contact {
    ContactPhase phase;
    DisplayObject& other;
    int selfElement;
    int otherElement;

    bool began() const { return phase == ContactPhase::Began; }

    /// The other party if it is a T, else null.
    template <class T>
    T* otherAs() const {
        return dynamic_cast<T*>(&other);
    }
};

/// Follows its object's own x, y and rotation, whatever the object's scale and its ancestors. It moves the
/// object only when it is given a speed. Once the world has stopped it is inert.
class Body {
public:
    /// Throws when the world is not running or a shape is degenerate.
    Body(Physics& physics, DisplayObject& object, const BodyParams& params);
    ~Body();
    Body(const Body&) = delete;
    Body& operator=(const Body&) = delete;

    /// Switching off ends its contacts; switching on begins them anew.
    void setActive(bool isActive);
    bool isActive() const;

    /// The box around one element, or around them all, in the coordinates of the object's parent.
    Rect bounds(int element) const;
    Rect bounds() const;

    /// Units and degrees per second.
    Vec2 linearVelocity() const;
    void setLinearVelocity(Vec2 velocity);
    void setAngularVelocity(float degrees);
    void applyForce(Vec2 force);

private:
    friend class Physics;
    void followObject();
    void leadObject();

    Physics& physics_;
    DisplayObject& object_;
    b2Body* body_ = nullptr;
    std::vector<Rect> elementBoxes_;
    Vec2 position_;
    float rotation_ = 0;
};

/// The world of bodies, stepped at the end of every frame. Bodies never sleep. Contacts reach
/// `DisplayObject::collision` of both parties after the step, so a handler may change or remove any body.
class Physics {
public:
    Physics();
    ~Physics();

    /// Begins with an empty world unless one is running.
    void start(Vec2 gravity = {});
    void stop();
    bool isRunning() const { return world_ != nullptr; }

    std::size_t bodyCount() const;

private:
    friend class Body;
    friend class Engine;
    struct World;

    void step();

    std::unique_ptr<World> world_;
};

} // namespace kipzo
