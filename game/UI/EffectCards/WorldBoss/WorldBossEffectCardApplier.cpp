/*
 * Runs one round of card picking from draw to reward. ProcessEffectCardSelection draws a set per
 * pool, hands the sets to GetSelectedCards, suspends until the window returns the picks, then
 * walks picks and sets side by side to apply and report them. The two lists are matched by index
 * alone, so both must keep the same order. _appliedSpecialEffects lives as long as the object and
 * links the rounds: unique picks enter it after a choice and are left out of later draws.
 */
#include "game/UI/EffectCards/WorldBoss/WorldBossEffectCardApplier.h"

#include <optional>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "game/Battle/EffectCards/EffectCardData.h"
#include "game/Battle/EffectCards/IEffectCardSource.h"
#include "game/Battle/EffectCards/IEffectCardSourceSet.h"
#include "game/Battle/LevelSpace/Level.h"
#include "game/Battle/Player/PlayerCore.h"
#include "game/Battle/Units/LazyPlayer.h"
#include "game/Core/App/Analytics/IAnalyticsProvider.h"
#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/Data/Booster/Abstractions/BoosterEffectData.h"
#include "game/UI/EffectCards/WorldBoss/WorldBossBuffsWindow.h"
#include "game/Utils/Random/ByWeightRandom.h"

namespace game {
namespace {

// Gives the id of the effect, not of the card, and an empty string when either is missing, so
// reporting needs no null checks.
std::string EffectName(const EffectCardData* card) {
    return card && card->EffectToApply().Effect ? card->EffectToApply().Effect->Id() : std::string();
}

}  // namespace

WorldBossEffectCardApplier::WorldBossEffectCardApplier(LazyPlayer& player, UiWindowsManager& uiWindowsManager,
                                                       IAnalyticsProvider& analytics,
                                                       engine::Preferences& preferences)
    : _player(player),
      _uiWindowsManager(uiWindowsManager),
      _analytics(analytics),
      _preferences(preferences) {}

engine::Task<void> WorldBossEffectCardApplier::ProcessEffectCardSelection(IEffectCardSourceSet& cardSourceSet,
                                                                          std::int32_t numOfSets, bool isAuto,
                                                                          engine::CancellationToken token) {
    (void)isAuto;
    if (numOfSets < 1) co_return;
    std::vector<std::vector<const EffectCardData*>> sets;
    for (std::int32_t i = 0; i < numOfSets; ++i) {
        IEffectCardSource* pool = cardSourceSet.Next();
        // Running out of pools ends the drawing early; the sets drawn so far are still offered.
        if (!pool) break;
        std::vector<const EffectCardData*> cards;
        for (const auto& reference : pool->Cards()) {
            // Unresolved references are dropped here so that they cannot count towards the three
            // cards a set needs.
            if (const EffectCardData* card = reference.Get()) cards.push_back(card);
        }
        std::optional<std::vector<const EffectCardData*>> drawn =
            ByWeightRandom::TakeRandomDistinct(cards, _random, CARDS_COUNT, &_appliedSpecialEffects);
        // A pool without three cards left gives no set; the others are still offered.
        if (drawn) sets.push_back(std::move(*drawn));
    }
    // Without this return the window would open with nothing to pick.
    if (sets.empty()) co_return;
    // The sets are moved away on the next line, but the reports still need the cards that were
    // offered beside each pick, so a copy stays here.
    const std::vector<std::vector<const EffectCardData*>> shown = sets;
    const std::vector<const EffectCardData*> chosen = co_await GetSelectedCards(std::move(sets), token);
    for (std::size_t i = 0; i < chosen.size() && i < shown.size(); ++i) {
        const EffectCardData* card = chosen[i];
        if (!card) continue;
        const BoosterEffectData* effect = card->EffectToApply().Effect.Get();
        if (!effect) {
            engine::Log::Error("The world-boss card " + card->Id() + " has no effect to apply");
        } else if (PlayerCore* player = _player.GetValue<PlayerCore>()) {
            player->AddEffect(effect, static_cast<float>(card->EffectToApply().Stacks), EquipType::None);
        }
        // Cards are remembered by pointer, so exclusion depends on the pools handing out the same
        // card object again.
        if (card->IsUnique()) _appliedSpecialEffects.insert(card);
        AnalyticsTrackCardBuffSelection(shown[i], *card);
    }
}

engine::Task<std::vector<const EffectCardData*>> WorldBossEffectCardApplier::GetSelectedCards(
    std::vector<std::vector<const EffectCardData*>> buffSets, engine::CancellationToken token) {
    WorldBossBuffsWindow& window = _uiWindowsManager.Show<WorldBossBuffsWindow>(
        WorldBossBuffsWindowParameters(std::move(buffSets), token), true);
    co_return co_await window.GetSelectedBuffs(token);
}

void WorldBossEffectCardApplier::AnalyticsTrackCardBuffSelection(
    const std::vector<const EffectCardData*>& buffSet, const EffectCardData& selectedBuff) {
    // Slots past the end of a short set report an empty name instead of reading out of range; with
    // two cards, ThirdBuff is empty.
    auto at = [&](std::size_t i) { return EffectName(i < buffSet.size() ? buffSet[i] : nullptr); };
    AnalyticsParameters parameters;
    parameters.Add("BattleNumber", Level::BattleNumber(_preferences));
    parameters.Add("FirstBuff", at(0));
    parameters.Add("SecondBuff", at(1));
    parameters.Add("ThirdBuff", at(2));
    parameters.Add("ChosenBuff", EffectName(&selectedBuff));
    parameters.Add("Mode", std::string("WorldBoss"));
    _analytics.TrackEvent("QuickBuff", parameters, AnalyticsNetworkType::DefaultNetworks);
}

}  // namespace game
