/*
 * Turns reported occasions into unlock requests and keeps a local list of what the service has
 * confirmed. Reports raise counters in the player record; `unlockAchievement` sends the request,
 * and only a reply without error marks the achievement as completed.
 */
#include "progress/AchievementComponent.hpp"

#include "engine/BuildSettings.hpp"
#include "progress/GameNetworkFunction.hpp"
#include "progress/UserDataUtility.hpp"
#include "toolkit/Toolkit.hpp"

namespace kipzo {

namespace {

constexpr std::size_t endingLength = 2;
static_assert(settings::achievementEndings.empty() ||
                  settings::achievementEndings.size() == endingLength * achievementCount,
              "KIPZO_ACHIEVEMENT_ENDINGS needs two characters for each achievement");

} // namespace

std::string AchievementComponent::serviceIdentifier(Achievement achievement) {
    if (settings::achievementEndings.empty())
        return fmt::format("{}{:02}", settings::achievementPrefix, static_cast<int>(achievement));
    // Number 6 has index 5 and so takes the characters at 10 and 11.
    return fmt::format(
        "{}{}", settings::achievementPrefix,
        settings::achievementEndings.substr(endingLength * indexOf(achievement), endingLength));
}

void AchievementComponent::signIn(const Owner& owner, Callback onSignedIn) {
    const auto takeList = [self = Ref(*this), caller = owner.lifetime(), onSignedIn](
                              const ServiceReply& reply, const std::vector<ServiceAchievement>& list) {
        if (!self)
            return;
        // A failed reply leaves the known list as it was, and the caller is still called back.
        if (!reply.isError)
            self->initListAchievements(list);
        if (caller.isAlive() && onSignedIn)
            onSignedIn();
    };
    gameNetwork_.setup([this, takeList] { gameNetwork_.getAllAchievements(takeList); });
}

void AchievementComponent::initListAchievements(const std::vector<ServiceAchievement>& serviceList) {
    toolkit_.engine.print("init list achievement\t{} entries", serviceList.size());
    for (int number = 1; number <= achievementCount; ++number) {
        const Achievement achievement{number};
        const auto entry =
            std::ranges::find(serviceList, serviceIdentifier(achievement), &ServiceAchievement::identifier);
        listAchievements_[indexOf(achievement)] =
            entry == serviceList.end() ? Record{} : Record{entry->isCompleted, entry->title};
    }
}

bool AchievementComponent::checkAchievement(Achievement achievement) {
    if (isCompleted(achievement))
        return true;
    const auto threshold = ruleOf(achievement).threshold;
    // The counter goes on rising past the threshold until the service confirms. An unlock that was
    // lost while signed out is therefore requested again at the next report.
    if (!threshold || ++userData_.getData().achievementInfos[serviceIdentifier(achievement)] >= *threshold)
        unlockAchievement(achievement);
    // Also false when this very report reached the threshold, so `checkChain` stops here and one
    // occasion never counts for two links of a chain.
    return false;
}

void AchievementComponent::checkChain(std::initializer_list<Achievement> chain) {
    for (const Achievement achievement : chain)
        if (!checkAchievement(achievement))
            return;
}

void AchievementComponent::unlockAchievement(Achievement achievement, Callback onDone) {
    if (!gameNetwork_.isConnect())
        return;
    // The reply may come after this component has gone, hence the `Ref` that is tested first. On
    // an error nothing is marked, and neither the sound nor `onDone` follows.
    const auto confirm = [self = Ref(*this), achievement, onDone](const ServiceReply& reply) {
        if (!self || reply.isError)
            return;
        self->listAchievements_[indexOf(achievement)].isCompleted = true;
        self->toolkit_.sounds.playSound(fmt::format("ac{}", ruleOf(achievement).soundClass));
        if (onDone)
            onDone();
    };
    gameNetwork_.unlockAchievement(serviceIdentifier(achievement), confirm);
}

} // namespace kipzo
