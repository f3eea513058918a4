/*
 * Runs a Box2D world in step with the display objects. Each step first copies moved objects into
 * their bodies, then simulates, then writes moving bodies back to their objects, and last reports
 * contacts. The Box2D listener merely queues contacts, so handlers run when the world is no longer
 * locked. Each Box2D body points back to its Body, and stopping the world clears the opposite
 * pointers, which is why Body's methods check for null.
 */
#include "engine/Physics.hpp"

#include "engine/DisplayObject.hpp"

#include <box2d/box2d.h>

namespace kipzo {

namespace {

// Box2D works in metres, so 60 units become 2 metres.
constexpr float unitsPerMetre = 30;

/// Box2D's arithmetic, and with it its assertions, give out far beyond this.
constexpr float worldLimit = 1e6f;

b2Vec2 toMetres(Vec2 v) {
    return {v.x / unitsPerMetre, v.y / unitsPerMetre};
}

Vec2 toUnits(b2Vec2 v) {
    return {v.x * unitsPerMetre, v.y * unitsPerMetre};
}

bool isInWorld(Vec2 p) {
    return std::abs(p.x) < worldLimit && std::abs(p.y) < worldLimit;
}

void checkPlace(const DisplayObject& object) {
    // Written as "not less than" so that NaN, which fails every comparison, is refused too.
    if (!isInWorld(object.position()) || !(std::abs(object.rotation) < worldLimit))
        throw Error("The body of \"" + object.name + "\" is at no place in the world");
}

/// Whether three of the points make a triangle that is at least a unit thick.
bool hasArea(const std::vector<Vec2>& points) {
    for (const Vec2 a : points)
        for (const Vec2 b : points)
            for (const Vec2 c : points) {
                const float longest = std::max({(b - a).length(), (c - b).length(), (a - c).length(), 1.f});
                // The cross product is the longest side times the height over it, so this asks for
                // a height of at least 1. Points (0, 0), (10, 0), (5, 0.5) give 5 against 10 and
                // fail. The floor of 1 on the length keeps coinciding points from passing with 0
                // against 0.
                if (std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) >= longest)
                    return true;
            }
    return false;
}

/// Box2D aborts on a bad shape, so each is checked first.
Rect checkedBox(const BodyElement& element) {
    if (element.vertices.empty()) {
        if (!(element.radius > 0 && element.radius < worldLimit))
            throw Error("A body's circle has no size");
        return Rect::around({}, {2 * element.radius, 2 * element.radius});
    }
    // Checked before hasArea, whose work grows with the cube of the count, and relied on by the
    // fixed array in addFixture.
    if (element.vertices.size() > BodyElement::maxVertices)
        throw Error("A body's polygon has too many vertices");
    if (!std::ranges::all_of(element.vertices, isInWorld) || !hasArea(element.vertices))
        throw Error("A body's polygon is degenerate");
    // Starts from a vertex rather than an empty box, which would draw the origin into the result.
    Rect box = Rect::at(element.vertices.front(), {});
    for (const Vec2 vertex : element.vertices)
        box = box.united(Rect::at(vertex, {}));
    return box;
}

void addFixture(b2Body& body, const BodyParams& params, std::size_t index) {
    const BodyElement& element = params.elements[index];
    // Both shapes outlive the branch below, since the fixture definition holds a pointer to one
    // until CreateFixture clones it.
    b2CircleShape circle;
    b2PolygonShape polygon;
    b2FixtureDef fixture;
    if (element.vertices.empty()) {
        circle.m_radius = element.radius / unitsPerMetre;
        fixture.shape = &circle;
    } else {
        std::array<b2Vec2, BodyElement::maxVertices> points;
        std::ranges::transform(element.vertices, points.begin(), toMetres);
        // Set builds the convex hull itself, so the vertices may come in either direction.
        polygon.Set(points.data(), static_cast<int>(element.vertices.size()));
        fixture.shape = &polygon;
    }
    fixture.isSensor = params.isSensor;
    fixture.density = params.isSensor ? 0 : params.density;
    fixture.friction = params.friction;
    fixture.restitution = params.bounce;
    fixture.filter.categoryBits = params.filter.categoryBits;
    fixture.filter.maskBits = params.filter.maskBits;
    // Stored from 1, as contacts and Body::bounds number the elements.
    fixture.userData.pointer = index + 1;
    body.CreateFixture(&fixture);
}

Body& ownerOf(b2Body& body) {
    return *reinterpret_cast<Body*>(body.GetUserData().pointer);
}

} // namespace

// Holds the Box2D world and the contacts waiting to be reported. Box2D also calls EndContact when
// a body is destroyed or disabled outside a step; such a meeting waits in the queue until the next
// step delivers it.
struct Physics::World : b2ContactListener {
    struct Party {
        // A Ref, because the object may be removed between the contact and its delivery.
        Ref<DisplayObject> object;
        int element;
    };

    struct Meeting {
        ContactPhase phase;
        Party a;
        Party b;
    };

    b2World bodies{{0, 0}};
    std::vector<Meeting> meetings;

    void BeginContact(b2Contact* contact) override { note(ContactPhase::Began, *contact); }
    void EndContact(b2Contact* contact) override { note(ContactPhase::Ended, *contact); }

    void note(ContactPhase phase, b2Contact& contact) {
        const auto party = [](b2Fixture& fixture) {
            return Party{ownerOf(*fixture.GetBody()).object_,
                         static_cast<int>(fixture.GetUserData().pointer)};
        };
        meetings.push_back({phase, party(*contact.GetFixtureA()), party(*contact.GetFixtureB())});
    }

    template <class Visit>
    void forEachBody(Visit visit) {
        // The next body is read after the visit, so a visitor must not destroy the one it is
        // given.
        for (b2Body* body = bodies.GetBodyList(); body; body = body->GetNext())
            visit(ownerOf(*body));
    }
};

Body::Body(Physics& physics, DisplayObject& object, const BodyParams& params)
    : physics_(physics), object_(object), position_(object.position()), rotation_(object.rotation) {
    // All checks come before CreateBody: the destructor does not run for a constructor that
    // throws, so a body made earlier would stay in the world with a dangling pointer to this.
    if (!physics.isRunning())
        throw Error("A body needs a running physics world");
    if (params.elements.empty())
        throw Error("A body needs at least one shape");
    checkPlace(object);
    for (const BodyElement& element : params.elements)
        elementBoxes_.push_back(checkedBox(element));

    b2BodyDef definition;
    definition.type = params.type == BodyType::Dynamic     ? b2_dynamicBody
                      : params.type == BodyType::Kinematic ? b2_kinematicBody
                                                           : b2_staticBody;
    definition.position = toMetres(position_);
    definition.angle = toRadians(rotation_);
    // Lets ownerOf find the way back from a Box2D body; the address must stay the same, and Body
    // cannot be copied.
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    body_ = physics.world_->bodies.CreateBody(&definition);
    for (std::size_t i = 0; i < params.elements.size(); ++i)
        addFixture(*body_, params, i);
}

Body::~Body() {
    // Destroying the body may call EndContact, which still reads object_ through this Body;
    // members outlive the destructor's own code, so that works.
    if (body_)
        physics_.world_->bodies.DestroyBody(body_);
}

void Body::setActive(bool isActive) {
    if (body_)
        body_->SetEnabled(isActive);
}

bool Body::isActive() const {
    return body_ && body_->IsEnabled();
}

Rect Body::bounds(int element) const {
    // Elements count from 1, and at() throws for 0 or a number too high. The object's current
    // place is used, so a move shows here before the next step. The scale is left at 1, as the
    // body ignores it too.
    return Transform::of(object_.position(), object_.rotation, 1, 1).apply(elementBoxes_.at(element - 1));
}

Rect Body::bounds() const {
    Rect box = bounds(1);
    for (int element = 2; element <= std::ssize(elementBoxes_); ++element)
        box = box.united(bounds(element));
    return box;
}

Vec2 Body::linearVelocity() const {
    return body_ ? toUnits(body_->GetLinearVelocity()) : Vec2{};
}

void Body::setLinearVelocity(Vec2 velocity) {
    if (body_)
        body_->SetLinearVelocity(toMetres(velocity));
}

void Body::setAngularVelocity(float degrees) {
    if (body_)
        body_->SetAngularVelocity(toRadians(degrees));
}

void Body::applyForce(Vec2 force) {
    // The force is passed on unscaled, unlike the velocities; true wakes the body.
    if (body_)
        body_->ApplyForceToCenter({force.x, force.y}, true);
}

void Body::followObject() {
    // position_ and rotation_ are the last place that body and object agreed on, so a difference
    // means the object was moved from outside and the body must jump to it.
    if (position_ == object_.position() && rotation_ == object_.rotation)
        return;
    checkPlace(object_);
    position_ = object_.position();
    rotation_ = object_.rotation;
    body_->SetTransform(toMetres(position_), toRadians(rotation_));
}

void Body::leadObject() {
    // A body at rest must not write back: the way through metres would round the object's position.
    if (!body_->IsEnabled() || (linearVelocity() == Vec2{} && body_->GetAngularVelocity() == 0))
        return;
    // The new place is also remembered, so the next followObject does not take this move for one
    // from outside.
    position_ = toUnits(body_->GetPosition());
    object_.setPosition(position_);
    object_.rotation = rotation_ = toDegrees(body_->GetAngle());
}

Physics::Physics() = default;

Physics::~Physics() {
    stop();
}

void Physics::start(Vec2 gravity) {
    // On a running world just the gravity changes; its bodies stay.
    if (!world_) {
        world_ = std::make_unique<World>();
        world_->bodies.SetContactListener(world_.get());
        world_->bodies.SetAllowSleeping(false);
        world_->bodies.SetContinuousPhysics(false);
    }
    world_->bodies.SetGravity(toMetres(gravity));
}

void Physics::stop() {
    // Must come before the reset, which frees the Box2D bodies: each Body may live on, and its
    // destructor would otherwise destroy a freed one.
    if (world_)
        world_->forEachBody([](Body& body) { body.body_ = nullptr; });
    world_.reset();
}

std::size_t Physics::bodyCount() const {
    return world_ ? world_->bodies.GetBodyCount() : 0;
}

void Physics::step() {
    if (!world_)
        return;
    // Bodies take over the objects' moves first, so that contacts are tested at this frame's
    // places.
    world_->forEachBody([](Body& body) { body.followObject(); });
    // Contacts are looked for at the start of a step only, and enabling a body does not ask for that.
    const_cast<b2ContactManager&>(world_->bodies.GetContactManager()).FindNewContacts();
    world_->bodies.Step(toSeconds(frameTime), 1, 1);
    world_->forEachBody([](Body& body) { body.leadObject(); });

    // The queue is taken out before any handler runs. A handler that removes or disables a body
    // may queue new endings, which then wait for the next step instead of changing the list being
    // walked.
    for (const auto& [phase, a, b] : std::exchange(world_->meetings, {})) {
        DisplayObject* first = a.object.get();
        DisplayObject* second = b.object.get();
        // If either object is gone, neither hears of the contact, not even of its end.
        if (!first || !second)
            continue;
        first->collision({phase, *second, a.element, b.element});
        // Even if the first has just removed itself: its memory lasts the frame, and the second was touched.
        if (second->isAlive())
            second->collision({phase, *first, b.element, a.element});
    }
}

} // namespace kipzo
