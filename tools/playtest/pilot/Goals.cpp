/*
 * Lists the places worth touching in a level, either from its entities or from a stage's hint
 * text. The entity goals are sorted into one list per rank, and the position of a list in the
 * result is its priority. The hints keep the order of their lines instead. Neither function keeps
 * anything between calls, so a fresh call shows what has changed in the level.
 */
#include "playtest/pilot/Goals.hpp"

#include "entities/markers/Gate.hpp"
#include "level/QuestSlot.hpp"

#include <sstream>

namespace kipzo::pilot {

std::vector<std::vector<Goal>> goalsOf(const LevelMap& map, const Lookout& lookout) {
    // The values index the result, so a new rank goes before RankCount, and a rank with no goals
    // still holds its place as an empty list.
    enum Rank { Quest, Exit, Teleport, Switch, Fever, RankCount };
    std::vector<std::vector<Goal>> goals(RankCount);
    for (const Ref<Entity>& entity : map.entities()) {
        if (!entity || entity->isDisabled || !entity->isVisible)
            continue;
        const auto want = [&](Rank rank, Goal::Touch touch, bool takesHero) {
            goals[rank].push_back({lookout.track(*entity), touch, takesHero});
        };
        switch (entity->entity) {
        case EntityKind::NPC: want(Quest, entity->body() ? Goal::Touch::Feet : Goal::Touch::Any, true); break;
        case EntityKind::QuestItem:
            // An item whose slot has num down to zero is no longer a goal.
            if (map.tableQuestItem.at(entity->name)->num > 0)
                want(Quest, Goal::Touch::Any, false);
            break;
        case EntityKind::Portal:
        case EntityKind::MiniPortal:
            // The cast is unchecked, so entities of both portal kinds must be Gate objects.
            if (static_cast<Gate&>(*entity).isActive())
                want(entity->entity == EntityKind::Portal ? Exit : Teleport, Goal::Touch::Any,
                     entity->isBodyActive());
            break;
        case EntityKind::ControlPlatform: want(Switch, Goal::Touch::Any, false); break;
        case EntityKind::FeverItem: want(Fever, Goal::Touch::Any, true); break;
        default: break;
        }
    }
    return goals;
}

std::vector<Goal> hintsOf(const LevelMap& map) {
    const std::string file = fmt::format("MapData/hints/{}.txt", map.mapKey());
    // A file that gives no text means no hints, not an error.
    std::istringstream lines(map.engine().files.read(file).value_or(""));
    std::vector<Goal> hints;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line.starts_with("hint ") ? line.substr(5) : line);
        std::string verb;
        Vec2 point;
        // A blank line throws too, since no verb can be read from it; words after the second
        // number are ignored.
        if (!(words >> verb >> point.x >> point.y) || verb != "go")
            throw Error(fmt::format("{}: expected \"go X Y\", not \"{}\"", file, line));
        hints.push_back({{.box = Rect::around(point, {30, 30})}});
    }
    return hints;
}

} // namespace kipzo::pilot
