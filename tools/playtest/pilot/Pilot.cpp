#include "playtest/pilot/Pilot.hpp"

#include "level/LifeBar.hpp"
#include "level/hero/Player.hpp"
#include "platform/Stick.hpp"
#include "playtest/pilot/Fights.hpp"
#include "playtest/pilot/Goals.hpp"
#include "playtest/pilot/Screens.hpp"
#include "scenes/ControlButtons.hpp"
#include "scenes/LevelScene.hpp"

namespace kipzo {

using namespace pilot;

namespace {

constexpr TouchId pinwheelFinger = 1;
constexpr int framesBetweenLooks = 4;
constexpr int framesBetweenTaps = 20;
constexpr float sight = 1300;
constexpr Millis chartPause = 500ms;
constexpr Millis giveUpTime = 20s;

std::size_t placeInJourney(const MapRecord& stage) {
    const auto stages = allStages();
    return std::ranges::find(stages, stage) - stages.begin();
}

} // namespace

bool Pilot::autoplay(Millis limit) {
    const UserData& record = playtest_.game.userData.getData();
    const MapRecord stage = record.currentMap;
    // A game over changes the map too, but only to an earlier stage of the area, from which the pilot works
    // its way back. And the record moves on before the level has gone, when there may still be popups to
    // answer.
    const auto hasGoneOn = [&] {
        const bool isSetBack = record.currentMap.name == stage.name &&
                               placeInJourney(record.currentMap) <= placeInJourney(stage);
        return !playtest_.levelScene() || (!isSetBack && !playtest_.map());
    };
    const Millis end = playtest_.engine.now() + limit;
    while (!hasGoneOn() && playtest_.engine.now() < end) {
        playFrame();
        playtest_.step();
    }
    holdPinwheel(false);
    lean(0);
    return hasGoneOn();
}

void Pilot::playFrame() {
    ++frame_;
    LevelMap* map = playtest_.map();
    if (map && map != map_.get())
        beginLevel(*map);
    Player* hero = playtest_.hero();
    noteHero(hero);

    wantedSpeed_ = 0;
    if (hero && map->isRunning() && !hero->isDisabled && playtest_.game.toolkit.showPopup.empty()) {
        steer(*map, *hero);
    } else {
        holdPinwheel(false);
        lean(0);
        choice_ = {};
        if (frame_ % framesBetweenTaps == 0)
            answerScreen(playtest_);
    }
    sight_->steered(wantedSpeed_);
    if (map)
        sight_->look(*map, hero ? std::optional(flyerOf(*hero)) : std::nullopt);
}

void Pilot::beginLevel(LevelMap& map) {
    map_ = map;
    sight_->enter(map, map.mapKey());
    chart_.reset();
    goal_.reset();
    hints_ = sight_->hints(map);
    nextHint_ = hintAtSpawn_ = 0;
    lastSeen_.reset();
}

void Pilot::noteHero(Player* hero) {
    if (hero) {
        lastSeen_ = hero->position();
    } else if (lastSeen_ && map_) {
        deathNotes_.push_back(sight_->describe(*lastSeen_));
        deaths_.push_back(*std::exchange(lastSeen_, std::nullopt));
        nextHint_ = hintAtSpawn_;
    }
    if (hero && hero != hero_.get()) {
        hero_ = hero;
        record_ = unreachable;
        dawdlesUntil_ = playtest_.engine.now() + 1500ms * (deaths_.size() % 5 + (deaths_.empty() ? 0 : 1));
    }
}

void Pilot::steer(LevelMap& map, Player& hero) {
    if (std::exchange(spawnPoint_, map.spawnPoint.position) != map.spawnPoint.position)
        hintAtSpawn_ = nextHint_;
    if (nextHint_ < hints_.size() && hero.body() && hero.body()->bounds().intersects(hints_[nextHint_].box))
        ++nextHint_;

    windUpFrames_ = hero.isJumping ? windUpFrames_ + 1 : 0;
    const auto seen = sight_->hero(flyerOf(hero));
    if (!seen) {
        lean(0);
        return;
    }
    const Flyer& flyer = *seen;
    const bool isTakingOff = flyer.windUp > 0 && windUpSeen_ == 0;
    windUpSeen_ = flyer.windUp;
    if (isTakingOff || frame_ % framesBetweenLooks == 0 || choice_.cost == unreachable)
        think(map, flyer, isTakingOff);

    Plan& plan = choice_.plan;
    if (goal_ && sight_->hasMet(*goal_, hero, flyer))
        plan.viaFrames = 0;
    const auto followed = sight_->track(plan.follows);
    const float followedX = followed ? followed->box.center().x : 0;
    wantedSpeed_ = plan.speedAt(flyer.position.x, 0, followedX);
    const float share = wantedSpeed_ / Player::vxMax;
    lean(hand_ ? hand_->lean(share) : share);
    holdPinwheel(flyer.isGliding ? plan.glideFrames > 0 : plan.wantsGlide(flyer));
    plan.viaFrames = std::max(plan.viaFrames - 1, 0);
    glideLeft_ = flyer.glideLeft - (flyer.isGliding ? 1 : 0);
    if (flyer.isGliding)
        plan.glideFrames = std::max(plan.glideFrames - 1, 0);
}

void Pilot::think(LevelMap& map, const Flyer& flyer, bool isTakingOff) {
    if (sight_->isFight(map))
        return fight(map, flyer, isTakingOff);
    const World whole = sight_->survey(map);
    const Millis now = playtest_.engine.now();
    if (!chart_ || (sight_->hasSeenMore() && now - chartTime_ >= chartPause)) {
        // A chart drawn again has spots of its own, for which the distances are found anew.
        if (chart_)
            distances_.clear();
        chart_.emplace(whole, canGlide());
        chartTime_ = now;
    }
    if (isTakingOff || distances_.size() != chart_->spots().size())
        chooseGoal(map, whole, flyer.position);
    if (goal_)
        if (const auto tracked = sight_->track(goal_->entity))
            static_cast<Mover&>(*goal_) = *tracked;

    const World world = whole.between(flyer.position.x - sight, flyer.position.x + sight);
    const Planner planner{*chart_, distances_, world, goal_ ? &*goal_ : nullptr, flyer, caution()};
    const float expected = choice_.cost;
    if (isTakingOff || expected == unreachable) {
        choice_ = planner.improve({});
        return;
    }
    // A plan is kept for as long as it is as good as it looked.
    choice_.cost = planner.costOf(choice_.plan);
    if (choice_.cost > expected + 0.3f)
        choice_ = planner.improve(choice_);
}

void Pilot::fight(LevelMap& map, const Flyer& flyer, bool isTakingOff) {
    World world = sight_->survey(map);
    sight_->foresee(world, map);
    const std::optional<Goal> former = std::exchange(goal_, sight_->fightGoal(map));
    const FightPlanner planner{world, *goal_, flyer};
    const float expected = choice_.cost;
    if (isTakingOff || expected == unreachable || !former || former->entity != goal_->entity) {
        choice_ = planner.improve({});
        return;
    }
    choice_.cost = planner.costOf(choice_.plan);
    if (choice_.cost > expected + 0.3f)
        choice_ = planner.improve(choice_);
}

void Pilot::chooseGoal(LevelMap& map, const World& world, Vec2 position) {
    const Millis now = playtest_.engine.now();
    // A place or a star that it has got no nearer to for so long is out of its reach, whatever the chart
    // says.
    if (goal_ && now - recordTime_ > giveUpTime)
        sight_->giveUp(*goal_);
    auto ranks = sight_->goals(map);
    if (nextHint_ < hints_.size())
        ranks.insert(ranks.begin(), {hints_[nextHint_]});
    std::ranges::move(sight_->frontier(*chart_), std::back_inserter(ranks));
    const auto here = chart_->spotUnder(position);
    const std::optional<Goal> former = std::exchange(goal_, std::nullopt);
    distances_.assign(chart_->spots().size(), unreachable);
    if (!here || now < dawdlesUntil_)
        return;

    float least = unreachable;
    for (auto rank = ranks.begin(); rank != ranks.end() && !goal_; ++rank) {
        for (const Goal& goal : *rank) {
            auto distances = chart_->distancesTo(goal, world);
            if (distances[*here] < least) {
                least = distances[*here];
                goal_ = goal;
                distances_ = std::move(distances);
            }
        }
    }
    const bool isNewGoal = goal_ && (!former || former->entity != goal_->entity ||
                                     (!goal_->entity && former->box != goal_->box));
    if (isNewGoal || least < record_ - 0.2f) {
        record_ = least;
        recordTime_ = now;
    }
}

Flyer Pilot::flyerOf(const Player& hero) const {
    Flyer flyer{.position = hero.position(),
                .vx = hero.vx,
                .vy = hero.isJumping ? 0 : hero.vy,
                .ay = hero.ay,
                .vyMax = hero.currentVyMax,
                .windUp = hero.isJumping ? std::max(10 - windUpFrames_, 1) : 0,
                .canSteer = !hero.isDisableControl,
                .isGliding = hero.inPinwheelUsing,
                .buttonFrames = buttonFrames_};
    if (canGlide()) {
        // The bar drains slowly at first, so in a glide what is left is counted, not read from the gauge.
        const float mana = playtest_.levelScene()->groupControlButtons->manabar.currentMana();
        flyer.glideLeft = flyer.isGliding ? glideLeft_ : static_cast<int>(mana / 100 * fullGlide);
    }
    return flyer;
}

float Pilot::caution() const {
    const float patience = toSeconds(playtest_.engine.now() - recordTime_) / 12;
    const float frailty = map_->lifeBar->currentLife() <= 40 ? 3 : 1;
    return goal_ ? frailty / (1 + patience * patience) : frailty;
}

bool Pilot::canGlide() const {
    const Ref<ControlButtons>& controls = playtest_.levelScene()->groupControlButtons;
    return controls && controls->pinwheelButton.isVisible;
}

void Pilot::holdPinwheel(bool isHeld) {
    buttonFrames_ = isHeld ? buttonFrames_ + 1 : 0;
    if (isHeld == isHoldingPinwheel_)
        return;
    isHoldingPinwheel_ = isHeld;
    if (hands_ == Hands::Pad)
        return playtest_.padButton("a", isHeld);
    if (isHeld)
        pinwheelPlace_ = playtest_.levelScene()->groupControlButtons->pinwheelButton.localToContent();
    playtest_.touch(isHeld ? TouchPhase::Began : TouchPhase::Ended, pinwheelPlace_, pinwheelFinger);
}

void Pilot::lean(float share) {
    if (hands_ == Hands::Touch) {
        playtest_.tilt = -share * fullTilt;
        return;
    }
    const float travel =
        std::abs(share) > 0 ? stickDeadZone + std::abs(share) * (fullStick - stickDeadZone) : 0;
    playtest_.stick(std::copysign(travel, share));
}

std::string Pilot::report() const {
    const auto place = [](Vec2 point) { return fmt::format("({:.0f}, {:.0f})", point.x, point.y); };
    std::string text = fmt::format("In {} the hero is at {}, ", playtest_.game.userData.getCurrentMap(),
                                   lastSeen_ ? place(*lastSeen_) : "no place");
    text += goal_ ? "heading for " + place(goal_->box.center()) : "with no goal that it can reach";
    if (chart_ && lastSeen_)
        if (const auto here = chart_->spotUnder(*lastSeen_); here && !goal_)
            text += "; its bounces lead as far right as " + place(chart_->furthestFrom(*here));
    for (std::size_t i = 0; i < deaths_.size(); ++i)
        text += (i == 0 ? ". It died at " : ", ") + place(deaths_[i]) + deathNotes_[i];
    return text + "." + sight_->summary();
}

} // namespace kipzo
