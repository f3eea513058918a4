#pragma once

namespace kipzo {

class Game;

/// Makes every scene of the game known to the scene manager.
void addScenes(Game& game);

} // namespace kipzo
