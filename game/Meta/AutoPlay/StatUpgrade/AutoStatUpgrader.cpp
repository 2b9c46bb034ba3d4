/*
 * Prices single stats for auto play, waits until they can be paid for and buys them. Everything
 * rests on NextPriceCount: no count means nothing is left to buy, which ends an upgrader, zeroes
 * its priority and marks a purchase as the last one. Upgrade waits for experience, buys through
 * the progression and publishes the result, while UpdatePriority supplies the number a group
 * compares. The services are held by reference, so they must outlive the upgraders.
 */
#include "game/Meta/AutoPlay/StatUpgrade/AutoStatUpgrader.h"

#include <vector>

#include "engine/core/Log.h"

#include "game/Battle/LevelSpace/Level.h"
#include "game/Battle/ParamAvailability/ParamAvailabilityResolver.h"
#include "game/Battle/Player/IdleStatUtil.h"
#include "game/Battle/Player/PlayerCore.h"
#include "game/Battle/Run/LevelScenarios/IdleLevelScenario.h"
#include "game/Battle/RunRecord/Experience/ExperienceEvents.h"
#include "game/Battle/RunRecord/IdleProgressionController.h"
#include "game/Battle/Session/HudEvents.h"
#include "game/Battle/Units/LazyPlayer.h"
#include "game/Data/Booster/ModifyingParameters/ParamModificatorBoosterData.h"
#include "game/Data/GameResources/ResourceDefinitions.h"
#include "game/Data/Idle/Chapters/IdleChapterConfig.h"
#include "game/Data/Idle/IdleParamsConfig.h"
#include "game/Data/Prices/IPriceElement.h"
#include "game/Data/Prices/PriceData.h"
#include "game/Meta/AutoPlay/AutoPlayWaits.h"
#include "game/Meta/AutoPlay/Data/AutoPlayConfig.h"
#include "game/Progress/Levels/Loading/IdleLevelDataHolder.h"
#include "game/Progress/Levels/Loading/LoadingConfig.h"

namespace game {

// Further price elements are ignored. A null booster, a missing price, an empty element list and a
// null first element all give none, so callers need just one test.
std::optional<float> NextPriceCount(const IdleProgressionController& progression,
                                    const ParamModificatorBoosterData* booster) {
    if (!booster) return std::nullopt;
    const PriceData* price = progression.GetNextPrice(booster);
    if (!price) return std::nullopt;
    const std::vector<const IPriceElement*> elements = price->Price();
    if (elements.empty() || !elements.front()) return std::nullopt;
    return static_cast<float>(elements.front()->Count());
}

const ParamModificatorBoosterData* AutoStatUpgrader::Booster() {
    // The flag, not the pointer, records the lookup, so a stat without a booster is not searched
    // for again.
    if (!_boosterLooked) {
        _booster = Services.ParamsConfig[Param()];
        _boosterLooked = true;
    }
    return _booster;
}

bool AutoStatUpgrader::ShouldStop() {
    return !NextPriceCount(Services.Progression, Booster());
}

engine::Task<void> AutoStatUpgrader::Upgrade(engine::CancellationToken token) {
    const ParamModificatorBoosterData* booster = Booster();
    const std::optional<float> count = NextPriceCount(Services.Progression, booster);
    if (!count) co_return;
    if (!Services.Progression.CanUpgrade(Services.Progression.GetNextPrice(booster))) {
        const float needed = *count;
        // With a price of 120, totals of 90 and 119 keep waiting and 120 ends the wait.
        std::function<bool(const ExperienceCountChanged&)> enough =
            [needed](const ExperienceCountChanged& e) { return e.TotalAmount >= needed; };
        engine::Task<void> wait = NextMessage(Services.ExperienceChanged, std::move(enough), token);
        co_await wait;
        // Cancellation ends the wait too, and the purchase must not follow then.
        if (token.IsCancellationRequested()) co_return;
    }
    auto* player = Services.Player.GetValue<PlayerCore>();
    if (!player) co_return;
    // Quests count the message: a refused purchase bought nothing, so it announces nothing.
    if (!Services.Progression.TryUpgrade(*player, booster)) co_return;
    engine::Log::Info("Auto play upgrade: " + booster->Id());
    // Read after the purchase, so it tells whether a further level exists beyond the one just
    // bought.
    const bool maxedOut = !NextPriceCount(Services.Progression, booster);
    Services.StatUpgraded.Publish(StatUpgradedEvent{booster, maxedOut, true});
}

void GenericUpgraderByPriority::UpdatePriority() {
    const ParamModificatorBoosterData* booster = Booster();
    const std::optional<float> count = NextPriceCount(Services.Progression, booster);
    // A count of 0 would divide by zero below; priority 0 also makes ShouldUpgrade false.
    if (!count || *count <= 0 || !Services.StatUtil) {
        _priority = 0;
        return;
    }
    const float after = Services.StatUtil->GetStatValueAfterUpgrade(booster, PriorityParam());
    const float now = Services.StatUtil->GetStatValue(PriorityParam());
    // Going from 100 to 112 for 40 gives 0.3 and from 100 to 105 for 10 gives 0.5, so the smaller
    // but cheaper gain ranks higher.
    _priority = (after - now) / *count;
}

AttackSpeedUpgrader::AttackSpeedUpgrader(const AutoStatUpgraderServices& services)
    : GenericDpsUpgrader(services, ParamType::AttackSpeed) {
    if (!Services.Progression.GetNextPrice(AttackSpeedBooster())) _attackSpeedMaxed = true;
}

const ParamModificatorBoosterData* AttackSpeedUpgrader::AttackSpeedBooster() const {
    return Services.ParamsConfig[ParamType::AttackSpeed];
}

// Bypasses the cached lookup of the base class, because the answer changes once attack speed is
// maxed.
const ParamModificatorBoosterData* AttackSpeedUpgrader::Booster() {
    return _attackSpeedMaxed ? Services.ParamsConfig.DamageMultiplier.Get() : AttackSpeedBooster();
}

engine::Task<void> AttackSpeedUpgrader::Upgrade(engine::CancellationToken token) {
    co_await AutoStatUpgrader::Upgrade(token);
    // Checked after the base call even if that was cancelled, so a last level bought elsewhere
    // during the wait counts as well. The flag is never cleared, and the damage multiplier is
    // bought from the next call on.
    if (!_attackSpeedMaxed && !Services.Progression.GetNextPrice(AttackSpeedBooster()))
        _attackSpeedMaxed = true;
}

void RegenUpgrader::UpdatePriority() {
    GenericUpgraderByPriority::UpdatePriority();
    _priority *= Services.Config.RegenPriorityMultiplier;
}

bool ExperienceModifierUpgrader::ShouldUpgrade() {
    const ParamModificatorBoosterData* booster = Booster();
    if (!booster) return false;
    const Lock* lock = nullptr;
    if (Services.Availability && Services.Availability->IsLocked(booster, false, lock)) return false;
    const std::optional<float> count = NextPriceCount(Services.Progression, booster);
    if (!count) return false;
    auto* scenario = Services.BattleLevel
                         ? dynamic_cast<IdleLevelScenario*>(Services.BattleLevel->LevelScenario())
                         : nullptr;
    if (!scenario) return false;
    const std::optional<WaveProgressEntry> wave = scenario->CurrentWave();
    if (!wave) return false;
    const IdleChapterConfig& chapters = Services.Loading.GetChaptersConfig(Services.LevelData.Mode);
    const IdleChapterList all = chapters.AllChapters();
    const auto n = static_cast<std::int32_t>(all.size());
    std::int32_t i = 0;
    const IdleChapterData* chapter = chapters.GetChapterByWaveIndex(wave->GlobalIndex, i);
    // The first chapter has no predecessor to measure a step from, and an index past the list
    // cannot be read from it.
    if (!chapter || i == 0 || i >= n) return false;
    if (chapters.CheckChaptersTier(i - 1, i)) return false;
    auto initialExp = [&all, chapter, i](std::int32_t k) {
        const IdleChapterData& data = k == i ? *chapter : all[static_cast<std::size_t>(k)];
        return static_cast<float>(data.GetInitialResourceCount(ExperienceResource::ExperienceResourceName));
    };
    // Uses the step to the next chapter, or the step from the previous one when the next is absent
    // or in another tier; the checks above ensure that previous one exists in the same tier.
    // Initial amounts of 1000, 1600 and 2500 give 900 in the middle chapter and 600 if it were the
    // last. With a divisor of 3, the 900 step allows prices below 300.
    const float step = i + 1 != n && !chapters.CheckChaptersTier(i, i + 1)
                           ? initialExp(i + 1) - initialExp(i)
                           : initialExp(i) - initialExp(i - 1);
    return *count < step / Services.Config.ExpCostThresholdDivisor;
}

}  // namespace game
