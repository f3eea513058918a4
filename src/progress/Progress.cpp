/*
 * Builds the components in the order of their declaration, so analytics and userData exist before
 * the members that are given them.
 */
#include "progress/Progress.hpp"

#include "toolkit/Toolkit.hpp"

namespace kipzo {

Progress::Progress(Toolkit& toolkit, const OutsideServices& services)
    : analytics(toolkit, services), userData(toolkit, analytics),
      ads(toolkit.engine, userData, analytics, services), gameNetwork(toolkit.engine, services),
      achievements(toolkit, userData, gameNetwork) {}

} // namespace kipzo
