#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/di/TypeList.h"
#include "engine/messaging/IPublisher.h"
#include "game/Core/App/Meta/Modules/MetaModuleBase.h"
#include "game/Data/Booster/EffectsProviders/IPlayerEffectsProvider.h"
#include "game/Meta/SocialAchievements/ICompletedAchievementsProvider.h"
#include "game/Meta/StreamHighlights/StreamHighlightsModuleState.h"
#include "game/Meta/StreamHighlights/StreamHighlightsRank.h"
#include "game/Meta/StreamHighlights/StreamHighlightsTaskController.h"
#include "game/Utils/Event.h"

namespace engine {
class Container;
}

namespace game {

class IAnalyticsProvider;
class IDefinitionsProvider;
class LocksResolver;
class StreamHighlightsConfig;
struct ApplyBoosterEffectEvent;

// The achievements: the saved steps of every configured category, counted and claimed by the task
// controller, and the achievement rank their points raise, one rank per change of the points, whose
// stacks of one effect the player character gets in every battle. A root singleton.
class StreamHighlightsModule final : public MetaModuleBase<StreamHighlightsModuleState>,
                                     public ICompletedAchievementsProvider,
                                     public IPlayerEffectsProvider {
public:
    static constexpr std::string_view AnalyticsSource = "StreamHighlights";

    using Interfaces = engine::TypeList<IModule, ICompletedAchievementsProvider, IPlayerEffectsProvider>;
    using Dependencies =
        engine::TypeList<LazyState<StreamHighlightsModuleState>&, engine::Container&, IDefinitionsProvider&,
                         const StreamHighlightsConfig*, LocksResolver*, IAnalyticsProvider&,
                         engine::IPublisher<ApplyBoosterEffectEvent>*>;

    // Without a configuration there are no ranks: the rank stays 0 and no effect is given.
    StreamHighlightsModule(LazyState<StreamHighlightsModuleState>& state, engine::Container& resolver,
                           IDefinitionsProvider& definitions, const StreamHighlightsConfig* config,
                           LocksResolver* locksResolver, IAnalyticsProvider& analyticsProvider,
                           engine::IPublisher<ApplyBoosterEffectEvent>* pub);

    StreamHighlightsTaskController& TaskController() { return *_taskController; }

    std::vector<const ISocialAchievementEntity*> GetCompletedAchievements() const override {
        return _taskController->GetCompletedAchievements();
    }

    std::int32_t MaxRankIndex() const;
    // The current rank, at most the last one.
    std::int32_t CurrentRankIndex() const;
    RankInfo GetRankInfo(std::int32_t rankIndex) const;
    RankInfo GetCurrentRank() const { return GetRankInfo(CurrentRankIndex()); }
    RankInfo GetNextRank() const;
    bool IsMaxedOut() const { return CurrentRankIndex() == MaxRankIndex(); }
    // (points, points the next rank needs).
    std::pair<std::int32_t, std::int32_t> GetProgress() const;
    bool IsOpened() const;
    // Open, with a step ready to claim.
    bool Poi() const;
    float AppliedEffectStacksCount() const;
    // The rank's bonus as its effect's sign and stacks ("+12%").
    std::string GetAppliedEffectCount() const;
    // The current rank's stacks of the effect, also while the feature is locked.
    void AddEffectsForPlayer(std::vector<BoosterEffectInfo>& results) override;
    // Gives the meta scene's player the stacks the last rank-up added.
    void AddEffectAfterRankChanged();

    Event<> OnRankIncreased;

private:
    void OnPointsChanged(std::int32_t points);

    std::unique_ptr<StreamHighlightsTaskController> _taskController;
    const StreamHighlightsConfig* _config;
    engine::IPublisher<ApplyBoosterEffectEvent>* _pub;
    LocksResolver* _locksResolver;
    IAnalyticsProvider& _analyticsProvider;
    Event<std::int32_t>::Subscription _points;
};

}  // namespace game
