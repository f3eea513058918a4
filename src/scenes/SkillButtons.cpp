/*
 * Puts one button on the HUD for each skill in the user data, and keeps its gauge, alpha and glow
 * in step with the skill's mana. Mana changes arrive by signal and find their button by skill
 * kind. A key press goes through the button itself, so touch and key both end in `use`, which asks
 * the player to run the skill.
 */
#include "scenes/SkillButtons.hpp"

#include "level/HudParts.hpp"
#include "level/LevelMap.hpp"
#include "level/hero/Player.hpp"

namespace kipzo {

namespace {

// Pulses between half and full alpha, half a second a cycle, with no end of its own. The cancel
// comes first so that a second call for the same glow does not run against fades still under way.
Task transEffect(DisplayObject& glow) {
    glow.cancelTransitions();
    for (;;) {
        co_await Effect::fade(glow, 0.5f, 250ms, easing::outQuad);
        co_await Effect::fade(glow, 1, 250ms, easing::inQuad);
    }
}

} // namespace

SkillButtons::SkillButtons(LevelMap& map) : Group(map.engine()), game_(map.game), map_(map) {
    for (const Skill& skill : game_.userData.getSkills()) {
        addButton(skill);
        // A new button has no glow and an unmoved gauge, so its first look is worked out here
        // instead of at the next mana change.
        updateMana(skill);
    }
    game_.userData.updateMana.connect(*this, [this](const Skill& skill) { updateMana(skill); });

    Input& input = engine().input;
    input.actionPressed.connect(*this, [this](Action action) {
        const Entry* entry = entryFor(action);
        // A key is refused while the button is hidden or disabled, the map is not running, touches
        // are blocked or `showPopup` is not empty.
        if (!entry || !isVisible || !entry->button->isVisible || !entry->button->isEnabled() || !map_ ||
            !map_->isRunning() || game_.toolkit.isTouchBlocked() || !game_.toolkit.showPopup.empty())
            return false;
        entry->button->pressByKey();
        return true;
    });
    // The release has none of the checks of the press, so a button pressed just before touches
    // were blocked is still let go.
    input.actionReleased.connect(*this, [this](Action action) {
        if (const Entry* entry = entryFor(action))
            entry->button->releaseByKey();
    });
}

// Null for any other action, and for a skill without a button. The result points into
// `tableButtons_`, so it must not be kept across an `addButton`, which can move the entries.
const SkillButtons::Entry* SkillButtons::entryFor(Action action) const {
    if (action != Action::Skill1 && action != Action::Skill2)
        return nullptr;
    const SkillKind kind = action == Action::Skill1 ? SkillKind::Roll : SkillKind::Foot;
    const auto entry = std::ranges::find(tableButtons_, kind, &Entry::kind);
    return entry == tableButtons_.end() || !entry->button ? nullptr : &*entry;
}

void SkillButtons::addButton(const Skill& skill) {
    const Screen& screen = game_.screen;
    const auto picture = [&](std::string_view suffix) {
        auto image = game_.textures.getSprite(fmt::format("{}{}", skill.image(), suffix));
        image->setScale(screen.actualWidth < 900 ? 0.8f : 1);
        return image;
    };
    auto& button =
        add<ActionZoomButton>(game_.toolkit, ActionZoomButton::Params{.normal = picture("_active.png")});
    // The first button sits low and to the right, the next higher and to the left. With buttons of
    // 100 by 100, they are at 140 and 60 from the left origin, and 60 and 160 above the bottom.
    const Vec2 place = tableButtons_.empty() ? Vec2{1.4f, 0.5f} : Vec2{0.6f, 1.5f};
    button.setPosition(
        {screen.originX + place.x * button.width(), screen.actualHeight - place.y * button.height() - 10});
    button.performAction.connect(*this, [this, skillName = skill.name()] { use(skillName); });

    DisplayObject& overlay = insert(picture("_inactive.png"));
    overlay.setPosition(button.position());
    maskAsGauge(game_, overlay);

    const bool isRoll = skill.kind == SkillKind::Roll;
    auto& cap = add<KeyCap>(game_, button, isRoll ? "q" : "e", isRoll ? "lb" : "rb");
    // On the rim at the upper right, where neither the other button nor the edge is.
    cap.setPosition(button.position() + Vec2{0.42f * button.width(), -0.42f * button.height()});
    cap.setScale(screen.actualWidth < 900 ? 0.8f : 1);
    tableButtons_.push_back({skill.kind, button, overlay, {}, cap});
}

// With 30 of 40 mana the share is 0.75: the mask moves up by three quarters of the overlay's
// height, both pictures get alpha 0.875, and the button stays disabled. At 40 the overlay is
// hidden and the button enabled. A skill without a button is ignored.
void SkillButtons::updateMana(const Skill& skill) {
    const auto entry = std::ranges::find(tableButtons_, skill.kind, &Entry::kind);
    if (entry == tableButtons_.end())
        return;
    const float share = static_cast<float>(skill.currentMana) / static_cast<float>(skill.requireMana);
    const bool isFull = skill.currentMana >= skill.requireMana;
    entry->overlay->mask()->y = -entry->overlay->height() * share;
    entry->overlay->isVisible = !isFull;
    entry->overlay->alpha = entry->button->alpha = 0.5f + 0.5f * share;
    entry->button->setEnabled(isFull);

    // Acts only when the skill becomes full or stops being so, so further updates at full mana
    // neither stack glows nor restart the pulse.
    if (entry->glow && !isFull) {
        entry->glow->remove();
    } else if (!entry->glow && isFull) {
        entry->glow = insert(game_.textures.getSprite(fmt::format("{}_glow.png", skill.image())));
        entry->glow->setPosition(entry->button->position());
        transEffect(*entry->glow);
        // The glow was inserted after the key cap and would otherwise cover it.
        entry->cap->toFront();
    }
}

void SkillButtons::use(std::string_view skillName) {
    // Mana is touched only if the player took up the skill, so a refused press costs nothing here.
    if (map_ && map_->player && map_->player->activeSkill(skillName))
        game_.userData.getMana(-1000);
}

void SkillButtons::checkSkillButtons() {
    for (const Entry& entry : tableButtons_)
        if (entry.glow)
            transEffect(*entry.glow);
}

} // namespace kipzo
