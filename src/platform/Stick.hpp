#pragma once

namespace kipzo {

/// Shares of a stick's travel: it does not lean inside the dead zone, and leans all the way from the second
/// on.
constexpr float stickDeadZone = 0.15f;
constexpr float fullStick = 0.8f;

} // namespace kipzo
