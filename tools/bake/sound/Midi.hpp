#pragma once

#include <string_view>

namespace kipzo::bake {

/// The length of the music in a MIDI file written by abc2midi, in whole sixteenth notes and so without the
/// short pause that ends each track. Throws when the tempo changes or the voices differ in length, since
/// neither would loop.
double musicSeconds(std::string_view midi);

} // namespace kipzo::bake
