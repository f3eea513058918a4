#include "platform/sdl/SdlInput.hpp"

#include <cctype>

namespace kipzo {

namespace {

constexpr TouchId mouseId = -1;

/// A hand is never quite level. Leaving the last lean at a trace keeps the hero facing the way it went.
constexpr float restingLean = 1e-6f;

float sideOf(SDL_Scancode key) {
    if (key == SDL_SCANCODE_A || key == SDL_SCANCODE_LEFT)
        return -1;
    return key == SDL_SCANCODE_D || key == SDL_SCANCODE_RIGHT ? 1 : 0;
}

} // namespace

SdlInput::SdlInput(SDL_Window* window) : window_(window) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    for (int i = 0; sensors_.isUp() && !accelerometer_ && i < SDL_NumSensors(); ++i)
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL)
            accelerometer_.reset(SDL_SensorOpen(i));
}

void SdlInput::handle(const SDL_Event& event, Input& input, const Transform& toContent) {
    const auto finger = [&](TouchPhase phase) {
        input.sendTouch(phase, static_cast<TouchId>(event.tfinger.fingerId),
                        toContent.apply(Vec2{event.tfinger.x, event.tfinger.y}));
    };
    const auto mouse = [&](TouchPhase phase, int x, int y) {
        input.sendTouch(phase, mouseId, toContent.apply(shareOfWindow(x, y)));
    };
    switch (event.type) {
    case SDL_FINGERDOWN: return finger(TouchPhase::Began);
    case SDL_FINGERMOTION: return finger(TouchPhase::Moved);
    case SDL_FINGERUP: return finger(TouchPhase::Ended);
    case SDL_MOUSEMOTION: return mouse(TouchPhase::Moved, event.motion.x, event.motion.y);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            mouse(event.button.state == SDL_PRESSED ? TouchPhase::Began : TouchPhase::Ended, event.button.x,
                  event.button.y);
        return;
    case SDL_KEYDOWN:
    case SDL_KEYUP: return handleKey(event.key, input);
    default: return;
    }
}

TiltEvent SdlInput::readTilt() {
    const Uint8* keys = SDL_GetKeyboardState(nullptr);
    const bool left = keys[SDL_SCANCODE_A] || keys[SDL_SCANCODE_LEFT];
    const bool right = keys[SDL_SCANCODE_D] || keys[SDL_SCANCODE_RIGHT];
    if (left != right)
        lastSide_ = left ? -1 : 1;
    if (left || right)
        return {.yRaw = -lastSide_};
    return {.yRaw = accelerometer_ ? readSensor() : -lastSide_ * restingLean};
}

Vec2 SdlInput::shareOfWindow(int x, int y) const {
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(window_, &width, &height);
    return {static_cast<float>(x) / static_cast<float>(width),
            static_cast<float>(y) / static_cast<float>(height)};
}

void SdlInput::handleKey(const SDL_KeyboardEvent& event, Input& input) {
    if (event.repeat)
        return;
    const bool isDown = event.state == SDL_PRESSED;
    if (isDown && sideOf(event.keysym.scancode) != 0)
        lastSide_ = sideOf(event.keysym.scancode);

    const SDL_Keycode key = event.keysym.sym;
    std::string name = key == SDLK_ESCAPE || key == SDLK_AC_BACK ? KeyEvent::back : SDL_GetKeyName(key);
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    input.key.emit({.keyName = name,
                    .phase = isDown ? KeyPhase::Down : KeyPhase::Up,
                    .nativeKeyCode = key >= SDLK_a && key <= SDLK_z ? key - SDLK_a + 'A' : key});
}

float SdlInput::readSensor() const {
    std::array<float, 3> acceleration{};
    SDL_SensorGetData(accelerometer_.get(), acceleration.data(), 3);
    // The sensor's y runs to the top of the upright device, which is on the left unless it is held the other
    // way up.
    const bool isFlipped =
        SDL_GetDisplayOrientation(SDL_GetWindowDisplayIndex(window_)) == SDL_ORIENTATION_LANDSCAPE_FLIPPED;
    return acceleration[1] / SDL_STANDARD_GRAVITY * (isFlipped ? 1.f : -1.f);
}

} // namespace kipzo
