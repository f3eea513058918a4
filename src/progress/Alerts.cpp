/*
 * Builds one-button alerts on the system's own alert, and sets Android's immersive mode again once
 * the button is pressed.
 */
#include "progress/Alerts.hpp"

namespace kipzo {

void showFailureAlert(System& system, std::string title, std::string message, std::string button) {
    // The callback holds a reference, so the system must outlive the alert.
    system.showAlert({std::move(title), std::move(message), {std::move(button)}}, [&system](int) {
        if (system.isAndroid())
            system.setImmersive();
    });
}

void showTamperAlert(System& system) {
    showFailureAlert(system, "Error", "You modified your save data. All your progress will be discarded",
                     "Ok");
}

} // namespace kipzo
