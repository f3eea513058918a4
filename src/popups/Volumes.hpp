#pragma once

namespace kipzo {

class Game;

/// Switches the music and the sound effects on or off, as the player record has them.
void applyVolumes(Game& game);

} // namespace kipzo
