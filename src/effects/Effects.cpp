/*
 * Builds the three effect services on the toolkit's engine; the frame lookup keeps a reference to
 * the toolkit's textures, so the toolkit must outlive them.
 */
#include "effects/Effects.hpp"

#include "toolkit/Toolkit.hpp"

namespace kipzo {

namespace {

FrameSource framesOf(Toolkit& toolkit) {
    return [&textures = toolkit.textures](const std::string& name) { return textures.getFrame(name); };
}

} // namespace

Effects::Effects(Toolkit& toolkit)
    : spines(toolkit.engine, framesOf(toolkit)), particles(toolkit.engine, framesOf(toolkit)),
      emitters(toolkit.engine) {}

} // namespace kipzo
