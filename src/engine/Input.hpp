#pragma once

#include "engine/Geometry.hpp"
#include "engine/Signal.hpp"
#include "engine/Time.hpp"

#include <map>
#include <optional>
#include <span>
#include <string>

namespace kipzo {

class DisplayObject;

using TouchId = int;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// Positions are in content coordinates.
struct TouchEvent {
    TouchPhase phase = TouchPhase::Began;
    TouchId id = 0;
    float x = 0;
    float y = 0;
    float xStart = 0;
    float yStart = 0;
    Millis time{};

    Vec2 position() const { return {x, y}; }
    bool isOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

struct TapEvent {
    float x = 0;
    float y = 0;
};

enum class KeyPhase { Down, Up };

struct KeyEvent {
    static constexpr const char* back = "back";

    std::string keyName;
    KeyPhase phase = KeyPhase::Down;
    /// For a letter, the code of its capital.
    int nativeKeyCode = 0;
};

/// In units of gravity. `yRaw` runs along the long side of the device and is negative when it leans right.
struct TiltEvent {
    float xRaw = 0;
    float yRaw = 0;
};

/// The lean, in units of gravity, that stands for tilting the device all the way.
constexpr float fullTilt = 0.25f;

enum class SystemEvent { Suspend, Resume, Exit };

/// What a key or a pad button can stand for in a level: each does what a finger on its control does.
enum class Action { Dive, Glide, Skill1, Skill2, Confirm };

/// What the player's hands are on, as far as the last input tells.
enum class InputKind { Touch, Mouse, Keyboard, Pad };

/// One key or pad button. Device 0 is the keyboard.
struct ActionSource {
    int device = 0;
    int control = 0;

    auto operator<=>(const ActionSource&) const = default;
};

/// Hands touches to display objects. A touch goes to the object that holds its focus; otherwise to the
/// objects under it, front to back and each group after its children, until one consumes it. A touch that
/// ends near its start is then also a tap, which travels the same way on its own, focus or not.
class Input {
public:
    explicit Input(Engine& engine) : engine_(engine) {}

    /// The focus of one touch lasts until that touch ends. Without an id the object gets every touch.
    void setFocus(DisplayObject& object, std::optional<TouchId> id = {});
    /// Gives back whatever focus the object holds.
    void releaseFocus(const DisplayObject& object);

    /// Hands a touch to what lies behind the object, as if that had not consumed it, and gives the consumer.
    /// For an object that must act after the others, which it cannot do by answering false.
    Ref<DisplayObject> passOn(const DisplayObject& object, const TouchEvent& event) const;

    /// Until this is on, only the first finger down counts.
    void enableMultitouch() { isMultitouch_ = true; }

    /// For the platform.
    void sendTouch(TouchPhase phase, TouchId id, Vec2 position);
    void cancelTouches();

    /// For the platform. A press goes to the first of the actions that a listener takes, and the release of
    /// that source to the same action. An action is pressed once however many sources hold it, and released
    /// when the last of them lets go.
    void pressAction(ActionSource source, std::span<const Action> choices);
    void releaseAction(ActionSource source);
    /// Lets go of every action held, or of those that one device holds.
    void releaseActions(std::optional<int> device = {});

    /// For the platform, as the player touches, clicks, types or uses a pad: a level shows what presses its
    /// buttons by the kind of the last input.
    void noteInput(InputKind kind) { lastKind_ = kind; }
    /// Nothing until the player has done anything.
    std::optional<InputKind> lastKind() const { return lastKind_; }

    /// For the platform: whether the device can be tilted to steer. Lessons name the keys where it cannot.
    void setTiltSensor(bool hasSensor) { hasTiltSensor_ = hasSensor; }
    bool hasTiltSensor() const { return hasTiltSensor_; }

    InputSignal<KeyEvent> key;
    /// Sent before every frame.
    Signal<const TiltEvent&> accelerometer;
    /// A listener that takes the press answers true; it then hears the release, as every listener does.
    InputSignal<Action> actionPressed;
    Signal<Action> actionReleased;

private:
    struct Finger {
        Vec2 start;
        Vec2 position;
        Ref<DisplayObject> focus;
    };

    std::vector<Ref<DisplayObject>> objectsAt(Vec2 position) const;

    Engine& engine_;
    std::map<TouchId, Finger> fingers_;
    Ref<DisplayObject> focusOfAll_;
    std::map<ActionSource, Action> heldActions_;
    bool isMultitouch_ = false;
    std::optional<InputKind> lastKind_;
    bool hasTiltSensor_ = false;
};

} // namespace kipzo
