#pragma once

#include <iosfwd>

namespace kipzo {

class Playtest;

/// Runs commands, one a line, as README.md lists them; "#" begins a comment line. Throws an Error that names
/// the line when it is bad, or when the game stops.
void runScript(Playtest& playtest, std::istream& script, std::ostream& output);

} // namespace kipzo
