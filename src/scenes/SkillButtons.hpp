#pragma once

#include "progress/UserData.hpp"
#include "scenes/KeyCap.hpp"
#include "toolkit/ActionZoomButton.hpp"

namespace kipzo {

class Game;
class LevelMap;

/// One button for each learned skill. Each fills from the bottom with its skill's energy, and glows when it
/// is full. The keys and pad buttons of the skills press them as a finger would, and show on them while the
/// player uses them.
class SkillButtons : public Group {
public:
    struct Entry {
        SkillKind kind;
        Ref<ActionZoomButton> button;
        Ref<DisplayObject> overlay;
        Ref<DisplayObject> glow;
        Ref<KeyCap> cap;
    };

    explicit SkillButtons(LevelMap& map);

    const std::vector<Entry>& tableButtons() const { return tableButtons_; }

    /// Starts every glow's pulse anew.
    void checkSkillButtons();

private:
    void addButton(const Skill& skill);
    void updateMana(const Skill& skill);
    void use(std::string_view skillName);
    const Entry* entryFor(Action action) const;

    Game& game_;
    Ref<LevelMap> map_;
    std::vector<Entry> tableButtons_;
};

} // namespace kipzo
