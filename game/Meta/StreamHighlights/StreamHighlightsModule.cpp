/*
 * Keeps the achievement rank and turns it into a bonus. The task controller reports point changes,
 * OnPointsChanged compares them with the next rank's price, and a rank-up updates the state, then
 * notifies listeners and analytics. The other methods derive their answers from the saved rank and
 * the configured Progression on each call, so nothing is cached. The saved rank is read through
 * CurrentRankIndex, which keeps it inside the list.
 */
#include "game/Meta/StreamHighlights/StreamHighlightsModule.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/di/TypeId.h"
#include "engine/serialization/EnumNames.h"
#include "game/Core/App/Analytics/AnalyticsNetworkType.h"
#include "game/Core/App/Analytics/AnalyticsParameters.h"
#include "game/Core/App/Analytics/IAnalyticsProvider.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Data/Booster/BoosterEffectEvents.h"
#include "game/Data/Booster/ModifyingParameters/ParamModificatorBoosterData.h"
#include "game/Meta/StreamHighlights/StreamHighlightsCategory.h"
#include "game/Meta/StreamHighlights/StreamHighlightsConfig.h"
#include "game/Progress/Economy/Locks/LocksResolver.h"
#include "game/Utils/Extensions/FormatExtensions.h"

namespace game {

StreamHighlightsModule::StreamHighlightsModule(LazyState<StreamHighlightsModuleState>& state,
                                               engine::Container& resolver, IDefinitionsProvider& definitions,
                                               const StreamHighlightsConfig* config,
                                               LocksResolver* locksResolver,
                                               IAnalyticsProvider& analyticsProvider,
                                               engine::IPublisher<ApplyBoosterEffectEvent>* pub)
    : MetaModuleBase(state, engine::TypeNameOf<StreamHighlightsModule>()),
      _taskController(std::make_unique<StreamHighlightsTaskController>(
          State(), std::string(AnalyticsSource), resolver, definitions.GetAllOf<StreamHighlightsCategory>())),
      _config(config),
      _pub(pub),
      _locksResolver(locksResolver),
      _analyticsProvider(analyticsProvider) {
    // Subscribed in the body, after all members are set, because the handler uses the
    // configuration and the analytics provider.
    _points = _taskController->ListenPoints([this](std::int32_t points) { OnPointsChanged(points); });
}

std::int32_t StreamHighlightsModule::MaxRankIndex() const {
    return _config ? _config->MaxRankIndex() : 0;
}

// A saved rank of 7 with 5 configured ranks reads as 4. With an empty Progression the maximum is
// -1 and the outer bound still gives 0, so callers must check for an empty list before indexing.
std::int32_t StreamHighlightsModule::CurrentRankIndex() const {
    return std::max(0, std::min(_state.Value().CurrentRank, MaxRankIndex()));
}

// Numbers the ranks of one type downward: if a type fills indexes 4 to 6 and a higher one starts
// at 7, they get 3, 2 and 1. An index outside the list gives a default RankInfo.
RankInfo StreamHighlightsModule::GetRankInfo(std::int32_t rankIndex) const {
    if (!_config || rankIndex < 0 || rankIndex > _config->MaxRankIndex()) return {};
    const auto& ranks = _config->Progression;
    const StreamHighlightsRank& rank = ranks[static_cast<std::size_t>(rankIndex)];
    auto end = static_cast<std::int32_t>(ranks.size());
    if (rank.Type != StreamHighlightsRankType::BlackRuby) {
        // Searches from the start of the list, so the numbering relies on types never falling
        // along Progression. If no higher type exists, the end of the list is the border.
        const auto higher = std::find_if(ranks.begin(), ranks.end(), [&](const StreamHighlightsRank& r) {
            return static_cast<int>(r.Type) > static_cast<int>(rank.Type);
        });
        end = static_cast<std::int32_t>(higher - ranks.begin());
    }
    return {rank.Type, end - rankIndex, rank.Points};
}

// At the last rank this is the last rank itself, so progress is still measured against its points.
RankInfo StreamHighlightsModule::GetNextRank() const {
    return GetRankInfo(std::min(CurrentRankIndex() + 1, MaxRankIndex()));
}

std::pair<std::int32_t, std::int32_t> StreamHighlightsModule::GetProgress() const {
    return {_state.Value().Points, GetNextRank().PointsRequired};
}

bool StreamHighlightsModule::IsOpened() const {
    // A missing resolver or configuration counts as open.
    return !_locksResolver || !_config || _locksResolver->IsUnlocked(_config->Lock);
}

bool StreamHighlightsModule::Poi() const {
    return IsOpened() && _taskController->HasCompletedQuestsOrCanClaimRewards();
}

float StreamHighlightsModule::AppliedEffectStacksCount() const {
    if (!_config || _config->Progression.empty()) return 0;
    return _config->Progression[static_cast<std::size_t>(CurrentRankIndex())].EffectApplyCount;
}

std::string StreamHighlightsModule::GetAppliedEffectCount() const {
    const float stacks = AppliedEffectStacksCount();
    const BoosterEffectData* effect = _config ? _config->AppliedEffect.Get() : nullptr;
    if (const auto* parameter = dynamic_cast<const ParamModificatorBoosterData*>(effect)) {
        // The sign comes from the effect's value, but the number is the stack count: a negative
        // value with 12 stacks reads "-12", followed by "%" for a percentage.
        const std::string sign = parameter->value > 0 ? "+" : "-";
        return sign + FormatExtensions::Prettify(stacks) + (parameter->DisplayAsPtc() ? "%" : "");
    }
    return FormatExtensions::Prettify(stacks);
}

void StreamHighlightsModule::AddEffectsForPlayer(std::vector<BoosterEffectInfo>& results) {
    const BoosterEffectData* effect = _config ? _config->AppliedEffect.Get() : nullptr;
    if (!effect) return;
    results.emplace_back(effect, AppliedEffectStacksCount());
}

// Publishes the difference again on every call, so it should run once per rank-up.
void StreamHighlightsModule::AddEffectAfterRankChanged() {
    const BoosterEffectData* effect = _config ? _config->AppliedEffect.Get() : nullptr;
    const std::int32_t index = CurrentRankIndex();
    // Index 0 has no rank before it to subtract. Passing this check also proves that the
    // configuration exists and both indexes below are valid.
    if (!effect || !_pub || index <= 0) return;
    const auto& ranks = _config->Progression;
    // EffectApplyCount is a running total, so the gain is a difference: from 5 to 7.5 is 2.5,
    // published as 2 stacks. A gain below one publishes nothing.
    const float added = ranks[static_cast<std::size_t>(index)].EffectApplyCount -
                        ranks[static_cast<std::size_t>(index - 1)].EffectApplyCount;
    const float stacks = std::trunc(added);
    if (stacks == 0) return;
    _pub->Publish(ApplyBoosterEffectEvent{effect, Faction::Player, stacks, EquipType::None});
}

// Raises at most one rank per call and carries the rest over: 130 points against a price of 100
// leave 30. A remainder that would pay for a further rank waits for the next change of the points.
void StreamHighlightsModule::OnPointsChanged(std::int32_t points) {
    StreamHighlightsModuleState& state = State();
    state.Points = points;
    if (!_config || _config->Progression.empty()) return;
    // Taken before CurrentRank grows; afterwards GetNextRank would return the price of the rank
    // after this one.
    const RankInfo next = GetNextRank();
    if (state.Points < next.PointsRequired) return;
    state.CurrentRank += 1;
    state.Points = std::max(0, state.Points - next.PointsRequired);
    state.SetChanged();
    // Invoked after rank and points are updated, so listeners that query the module see the new
    // rank.
    OnRankIncreased.Invoke();
    const RankInfo current = GetCurrentRank();
    _analyticsProvider.TrackEvent(
        "achievements_rankup",
        AnalyticsParameters{{"achievements_rank", std::string(engine::EnumName(current.Type)) + "_" +
                                                      std::to_string(current.RankNumber)},
                            {"achievements_dmg", AppliedEffectStacksCount()}},
        AnalyticsNetworkType::Firebase);
}

}  // namespace game
