#pragma once

#include "popups/BoardPopup.hpp"

namespace kipzo {

struct PlayerSettings;

/// A level's pause menu with the options behind it, or the options alone. It is built once and shown many
/// times. A switch takes effect at once, and the player record is saved whenever the popup hides.
class IngamePausePopup : public BoardPopup {
public:
    enum class Panel { Ingame, Options };

    explicit IngamePausePopup(Game& game, bool isIngame = false);

    std::string_view className() const override { return "IngamePausePopup"; }

    /// The cross or the back key has hidden the popup.
    Signal<> resume;
    /// The popup stays open for these three.
    Signal<> showMap;
    Signal<> showHelp;
    Signal<> mainmenu;

    void show(Callback onDone = {}, bool noFade = false) override;
    void hide(Callback onDone = {}, bool noFade = false) override;

    /// Changes to a panel of a level's menu, blocking touch meanwhile.
    Task showContent(Panel panel);

private:
    Gui& addPanel(std::string_view layoutName, std::string_view file);
    void createIngameContent();
    void createOptionsContent();
    DisplayObjectPtr newFace(std::string_view frameName, std::string caption) const;
    void addButton(Gui& panel, std::string_view place, std::string caption, std::string_view sound,
                   Callback action);
    void addSwitch(Gui& panel, std::string_view subject, bool PlayerSettings::*setting,
                   std::string_view sound, Callback apply);

    /// Only in a level's menu.
    Ref<Group> ingameContent_;
    Ref<Group> optionsContent_;
    std::optional<std::string> playbackMusic_;
};

} // namespace kipzo
