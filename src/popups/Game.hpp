#pragma once

#include "effects/Effects.hpp"
#include "popups/AreaAtlases.hpp"
#include "popups/Iris.hpp"
#include "popups/RateReminderComponent.hpp"
#include "progress/Progress.hpp"
#include "toolkit/Toolkit.hpp"

namespace kipzo {

/// The font of every screen text.
inline constexpr std::string_view screenFont = "King Of The Hill 2_0";

/// Owns the game's services, and the little that one scene leaves for the next.
class Game {
public:
    Game(Engine& gameEngine, const OutsideServices& services);

    Engine& engine;
    Toolkit toolkit;
    Effects effects;
    Progress progress;
    Iris iris;
    RateReminderComponent rateReminder;

    // The services that nearly everything uses, by shorter names.
    const Screen& screen;
    TextureManager& textures;
    SoundManager& sounds;
    UserDataUtility& userData;
    WorldAtlases worldAtlases{textures};

    /// Set at every launch, until the main menu has tried to sign in.
    bool firstRun = false;
    bool isShowingRateReminder = false;

    /// The player has switched the snow on or off in the options.
    Signal<bool> snowSwitched;

    /// Two groups behind every scene. Layer 1 is the world layer: it holds the level and is its camera. Any
    /// other number gives the layer behind it.
    Group& getLayer(int number) const { return number == 1 ? worldLayer_ : secondLayer_; }

private:
    Group& worldLayer_;
    Group& secondLayer_;
};

} // namespace kipzo
