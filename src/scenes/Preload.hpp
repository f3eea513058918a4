#pragma once

namespace kipzo {

class Game;

/// Loads what every later screen takes for granted: all sounds and music, and the common atlases. From here
/// on skeletons are made at the scale of a level.
void loadResource(Game& game);

} // namespace kipzo
