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
/// Places to head for nearer than this to one given up are as far out of reach; and nearer than the other,
/// they are the same place, charted again.
constexpr float samePlace = 120;
constexpr float sameGoal = 20;
/// A ride that goes sideways faster than this carries the hero somewhere.
constexpr float ridingSpeed = 30;

/// What the mana bar shows, from 0 to 100: its fill's mask slides to the left as the mana goes, and it is
/// hidden while it is full.
float manaShownOn(const ManaBar& bar) {
    if (!bar.isVisible)
        return 100;
    for (std::size_t i = 0; i < bar.numChildren(); ++i)
        if (const DisplayObject& fill = bar.child(i); fill.mask())
            return std::clamp(1 + fill.mask()->x / std::max(fill.width(), 1.f), 0.f, 1.f) * 100;
    return 100;
}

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
    attempts_.clear();
}

void Pilot::noteHero(Player* hero) {
    if (hero) {
        lastSeen_ = hero->position();
        if (hand_) {
            if (hero != hero_.get())
                watch_.reset();
            watch_.see({.position = hero->position(),
                        .isWindingUp = hero->isJumping,
                        .isGliding = hero->inPinwheelUsing,
                        .pose = hero->displayState(),
                        .ground = hero->isJumping ? groundUnder(hero->position()) : std::nullopt},
                       leant_);
        }
    } else if (lastSeen_ && map_) {
        deathNotes_.push_back(sight_->describe(*lastSeen_));
        deaths_.push_back(*std::exchange(lastSeen_, std::nullopt));
        nextHint_ = hintAtSpawn_;
    }
    if (hero && hero != hero_.get()) {
        hero_ = hero;
        // A new life starts from elsewhere, and what it gives up stays given up.
        for (Attempt& attempt : attempts_)
            attempt = {.goal = attempt.goal, .givenUpAt = attempt.givenUpAt};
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
    surroundings_ = whole;
    const Millis now = playtest_.engine.now();
    // What has come into view in the pause is not forgotten, but charted at its end.
    if (!chart_ || (now - chartTime_ >= chartPause && sight_->hasSeenMore())) {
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
    const Millis elapsed = now - std::exchange(choiceTime_, now);
    // A place or a star that it has got no nearer to for so long is out of its reach, whatever the chart
    // says, and it tries something else. Only one that sees no more than a player needs to.
    if (Attempt* former = goal_ ? attemptAt(*goal_) : nullptr) {
        former->stalled += elapsed;
        if (former->stalled > giveUpTime && hand_ && !former->givenUpAt)
            former->givenUpAt = now;
    }
    auto ranks = sight_->goals(map);
    if (nextHint_ < hints_.size())
        ranks.insert(ranks.begin(), {hints_[nextHint_]});
    std::ranges::move(sight_->frontier(*chart_), std::back_inserter(ranks));
    const auto here = chart_->spotUnder(position);
    // A ride that carries the hero on is not left halfway for something behind, since it may not come back.
    float carried = 0;
    if (here && chart_->spots()[*here].station && hand_)
        if (const auto ride = sight_->track(chart_->spots()[*here].platform))
            carried = ride->velocity.x;
    const auto isBehind = [&](const Goal& goal) {
        return std::abs(carried) > ridingSpeed && (goal.box.center().x - position.x) * carried < 0;
    };
    goal_.reset();
    distances_.assign(chart_->spots().size(), unreachable);
    if (!here || now < dawdlesUntil_)
        return;

    float least = unreachable;
    for (auto rank = ranks.begin(); rank != ranks.end() && !goal_; ++rank) {
        for (const Goal& goal : *rank) {
            if (givenUp(goal) || isBehind(goal))
                continue;
            auto distances = chart_->distancesTo(goal, world);
            if (distances[*here] < least) {
                least = distances[*here];
                goal_ = goal;
                distances_ = std::move(distances);
            }
        }
    }
    if (!goal_) {
        // With nothing else left, it tries again what it gave up on longest ago, which may have changed.
        Attempt* oldest = nullptr;
        for (const auto& rank : ranks) {
            for (const Goal& goal : rank) {
                Attempt* given = givenUp(goal);
                if (!given || (oldest && *given->givenUpAt >= *oldest->givenUpAt))
                    continue;
                auto distances = chart_->distancesTo(goal, world);
                if (distances[*here] == unreachable)
                    continue;
                oldest = given;
                least = distances[*here];
                goal_ = goal;
                distances_ = std::move(distances);
            }
        }
        if (!oldest)
            return;
        *oldest = {.goal = oldest->goal};
    }
    Attempt* attempt = attemptAt(*goal_);
    if (!attempt)
        attempt = &attempts_.emplace_back(Attempt{.goal = *goal_});
    // Only getting nearer is progress; coming back to a goal after another is not.
    if (least < attempt->record - 0.2f) {
        attempt->record = least;
        attempt->stalled = {};
    }
}

Pilot::Attempt* Pilot::attemptAt(const Goal& goal) {
    const auto found = std::ranges::find_if(attempts_, [&](const Attempt& attempt) {
        return goal.entity ? attempt.goal.entity == goal.entity
                           : !attempt.goal.entity &&
                                 (attempt.goal.box.center() - goal.box.center()).length() < sameGoal;
    });
    return found == attempts_.end() ? nullptr : &*found;
}

Pilot::Attempt* Pilot::givenUp(const Goal& goal) {
    const auto found = std::ranges::find_if(attempts_, [&](const Attempt& attempt) {
        return attempt.givenUpAt &&
               (goal.entity ? attempt.goal.entity == goal.entity
                            : !attempt.goal.entity &&
                                  (attempt.goal.box.center() - goal.box.center()).length() < samePlace);
    });
    return found == attempts_.end() ? nullptr : &*found;
}

Flyer Pilot::flyerOf(const Player& hero) const {
    Flyer flyer{.position = hero.position(),
                .vx = hero.vx,
                .vy = hero.isJumping ? 0 : hero.vy,
                .ay = hero.ay,
                .vyMax = hero.currentVyMax,
                .canSteer = !hero.isDisableControl,
                .isGliding = hero.inPinwheelUsing};
    // A stranger knows of the hero's flight only what it has seen of it.
    if (hand_)
        flyer = watch_.flyer();
    flyer.windUp = hero.isJumping ? std::max(10 - windUpFrames_, 1) : hand_ && watch_.isAboutToRise() ? 1 : 0;
    flyer.buttonFrames = buttonFrames_;
    if (canGlide()) {
        // A stranger reads the gauge as it is drawn. The bar drains slowly at first, so in a glide what is
        // left is counted, not read from the gauge.
        const ManaBar& bar = playtest_.levelScene()->groupControlButtons->manabar;
        const float mana = hand_ ? manaShownOn(bar) : bar.currentMana();
        flyer.glideLeft = flyer.isGliding ? glideLeft_ : static_cast<int>(mana / 100 * fullGlide);
    }
    return flyer;
}

std::optional<Surface::Kind> Pilot::groundUnder(Vec2 position) const {
    const auto under = chart_ ? chart_->spotUnder(position) : std::nullopt;
    if (!under)
        return std::nullopt;
    const auto surface =
        std::ranges::find(surroundings_.surfaces, chart_->spots()[*under].platform, &Surface::entity);
    return surface == surroundings_.surfaces.end() ? std::nullopt : std::optional(surface->kind);
}

float Pilot::caution() {
    const float frailty = sight_->health(*map_) <= 40 ? 3 : 1;
    const Attempt* attempt = goal_ ? attemptAt(*goal_) : nullptr;
    if (!attempt)
        return frailty;
    const float patience = toSeconds(attempt->stalled + (playtest_.engine.now() - choiceTime_)) / 12;
    return frailty / (1 + patience * patience);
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
    leant_ = share;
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
