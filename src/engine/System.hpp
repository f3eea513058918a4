#pragma once

#include "engine/Time.hpp"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kipzo {

struct Alert {
    std::string title;
    std::string message;
    std::vector<std::string> buttons;
};

/// The platform's clocks and native services. Those that a platform lacks do nothing.
class System {
public:
    virtual ~System() = default;

    /// The time of the coming frame, since the app started. Game code reads `Engine::now`.
    virtual Millis frameClock() const = 0;
    /// Since 1970. It runs on within a frame.
    virtual Millis wallClock() const = 0;

    virtual bool isAndroid() const = 0;

    /// Returns at once. `onDismiss` gets the index of the button, between two later frames.
    virtual void showAlert(Alert alert, std::function<void(int)> onDismiss = {}) = 0;
    virtual void openUrl(const std::string& url) = 0;
    virtual void requestExit() = 0;

    virtual void setImmersive() = 0;
    virtual void hideStatusBar() = 0;
    virtual void keepScreenOn() = 0;
    virtual void setActivityIndicator(bool isShown) = 0;

    virtual void writeLog(std::string_view line) = 0;
};

} // namespace kipzo
