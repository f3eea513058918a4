#pragma once

#include "engine/System.hpp"

namespace kipzo {

/// A native alert with one button. It breaks Android's full screen, which is set again when it is dismissed.
void showFailureAlert(System& system, std::string title, std::string message, std::string button);

/// For a protected save file that fails its check.
void showTamperAlert(System& system);

} // namespace kipzo
