/*
 * Runs one hard-mode card choice from start to finish: picks the window template and reroll rule
 * by the set's selection type, awaits the chosen pair, applies both cards, then reports the
 * choice. Start has to run first, since it fetches the spawner and scenario that extra enemies and
 * wave numbers depend on. The rarity counters and the excluded cards live in the shared run
 * record, so one choice affects what the next window is given.
 */
#include "game/UI/EffectCards/HardMode/HardModeEffectCardApplier.h"

#include <cmath>
#include <string>

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "game/Battle/EffectCards/EffectCardBattleRunData.h"
#include "game/Battle/EffectCards/EffectCardCheats.h"
#include "game/Battle/EffectCards/EffectCardData.h"
#include "game/Battle/EffectCards/IEffectCardSourceSet.h"
#include "game/Battle/EffectCards/ProgressionModes/HardMode/HardModeConfig.h"
#include "game/Battle/LevelSpace/Level.h"
#include "game/Battle/LevelSpace/UnitSpawner.h"
#include "game/Battle/Player/PlayerCore.h"
#include "game/Battle/Run/LevelScenarios/IdleLevelScenario.h"
#include "game/Battle/RunRecord/BattleRunData.h"
#include "game/Battle/RunRecord/Experience/IExperienceController.h"
#include "game/Battle/RunRecord/ResourceController/IBattleResourceController.h"
#include "game/Battle/Units/LazyPlayer.h"
#include "game/Core/App/Analytics/IAnalyticsProvider.h"
#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/Data/Booster/Abstractions/BoosterEffectData.h"
#include "game/Data/GameResources/ResourceDefinitions.h"
#include "game/Data/LevelMode.h"
#include "game/Progress/GameResources/Events/GameResourceEvents.h"
#include "game/Progress/GameResources/GameResourcesModule.h"
#include "game/Progress/GameResources/ResourceScaling/ResourceScalingModule.h"
#include "game/Progress/Statistic/StatisticModule.h"
#include "game/UI/EffectCards/UIDualEffectCardSelectionWindow.h"
#include "game/UI/EffectCards/UIDualEffectCardSelectionWindowParameters.h"

namespace game {
namespace {

constexpr std::string_view kSource = "hardModeEffectCard";

}  // namespace

HardModeEffectCardApplier::HardModeEffectCardApplier(
    IAnalyticsProvider& analytics, LazyPlayer& player, UiWindowsManager& uiWindowsManager,
    const HardModeConfig* hardModeConfig, BattleRunData& battleRunData,
    EffectCardBattleRunData& effectCardData, Level& level, engine::Container& objectResolver,
    IBattleResourceController& battleResourceController, GameResourcesModule& gameResourcesModule,
    IExperienceController* idleExperienceController, ResourceScalingModule& resourceScalingModule,
    engine::IPublisher<ShowGameResourceCountChanged>& showGameResourceCountChangedPublisher,
    StatisticModule& statisticModule)
    : _analytics(analytics),
      _player(player),
      _uiWindowsManager(uiWindowsManager),
      _hardModeConfig(hardModeConfig),
      _battleRunData(battleRunData),
      _effectCardData(effectCardData),
      _level(level),
      _objectResolver(objectResolver),
      _battleResourceController(battleResourceController),
      _gameResourcesModule(gameResourcesModule),
      _idleExperienceController(idleExperienceController),
      _resourceScalingModule(resourceScalingModule),
      _showGameResourceCountChangedPublisher(showGameResourceCountChangedPublisher),
      _statisticModule(statisticModule) {}

// Both pointers may stay null: without a spawner extra enemies are skipped, and with a level
// scenario of another type the wave index reads as 0.
void HardModeEffectCardApplier::Start() {
    _unitSpawner = _objectResolver.TryResolve<UnitSpawner>();
    _idleLevelScenario = dynamic_cast<IdleLevelScenario*>(_level.LevelScenario());
}

// Turns the optional configuration into a required one at the moment of use, so the applier can be
// constructed where there is none.
const HardModeConfig& HardModeEffectCardApplier::Config() const {
    if (!_hardModeConfig) throw engine::InvalidOperationException("The content has no HardModeConfig");
    return *_hardModeConfig;
}

// Gives 0 both without an idle scenario and while it has no current wave, so callers can't tell
// these cases from a real index 0.
std::int32_t HardModeEffectCardApplier::CurrentWaveIndex() const {
    if (!_idleLevelScenario) return 0;
    const std::optional<WaveProgressEntry> wave = _idleLevelScenario->CurrentWave();
    return wave ? wave->GlobalIndex : 0;
}

engine::Task<void> HardModeEffectCardApplier::ProcessEffectCardSelection(IEffectCardSourceSet& cardSourceSet,
                                                                         std::int32_t numOfSets, bool isAuto,
                                                                         engine::CancellationToken token) {
    (void)numOfSets;
    // Read once before the window opens, so switching the cheat during a choice takes effect from
    // the next one.
    const bool cheat =
        InfinityRerollCheatOn(_battleRunData, _objectResolver.TryResolve<engine::Application>());
    DualEffectCard result;
    TriggerType trigger = TriggerType::Wave;
    bool boss = false;
    switch (cardSourceSet.SelectionType()) {
        case EffectCardSelectionType::HardModeFirst:
            trigger = TriggerType::FirstWave;
            // The configuration can allow endless rerolls for the opening choice only; wave and
            // boss choices get them from the cheat alone.
            result = co_await GetWaveSelectedCards(
                cardSourceSet, cheat || Config().IsEndlessRollAtStartAllowed(), isAuto, token);
            break;
        case EffectCardSelectionType::HardModeWave:
            trigger = TriggerType::Wave;
            result = co_await GetWaveSelectedCards(cardSourceSet, cheat, isAuto, token);
            break;
        case EffectCardSelectionType::HardModeBoss:
            trigger = TriggerType::BossChallenge;
            boss = true;
            result = co_await GetBossSelectedCards(cardSourceSet, cheat, isAuto, token);
            break;
        default:
            throw engine::NotImplementedException(
                "No hard-mode card choice for the selection type " +
                std::string(engine::EnumName(cardSourceSet.SelectionType())));
    }
    // Reached only after the window has returned a pair; an exception out of the wait skips both
    // calls. The order matters: with counters at 2 common, 1 uncommon and 0 rare, a rare pick
    // raises the rare count to 1 and the event then reports card_number 4.
    ApplyDualCardEffect(result, boss);
    AnalyticsTrackCardBuffSelection(result.first, result.second, trigger, isAuto);
}

// Not a coroutine itself: a missing configuration throws at the call, and the task of
// GetSelectedCards is passed straight on.
engine::Task<DualEffectCard> HardModeEffectCardApplier::GetWaveSelectedCards(
    IEffectCardSourceSet& effectCardSourceSet, bool isEndlessRerollAllowed, bool isAuto,
    engine::CancellationToken token) {
    return GetSelectedCards(effectCardSourceSet, Config().WaveEffectCardSelectionPrefabName(),
                            isEndlessRerollAllowed, isAuto, std::move(token));
}

engine::Task<DualEffectCard> HardModeEffectCardApplier::GetBossSelectedCards(
    IEffectCardSourceSet& effectCardSourceSet, bool isEndlessRerollAllowed, bool isAuto,
    engine::CancellationToken token) {
    return GetSelectedCards(effectCardSourceSet, Config().BossEffectCardSelectionPrefabName(),
                            isEndlessRerollAllowed, isAuto, std::move(token));
}

// Shared by wave and boss choices, which differ here just in the template. The source set is held
// by reference across the wait, so the caller must keep it alive until the task completes.
engine::Task<DualEffectCard> HardModeEffectCardApplier::GetSelectedCards(
    IEffectCardSourceSet& effectCardSourceSet, std::string_view templateName, bool isEndlessRerollAllowed,
    bool isAuto, engine::CancellationToken token) {
    // The token is copied here and not moved, because the wait below uses it again. Unique cards
    // taken earlier in the run reach the window through the excluded set.
    UIDualEffectCardSelectionWindowParameters parameters(effectCardSourceSet, std::string(templateName),
                                                         _effectCardData.ExcludedEffectCards,
                                                         isEndlessRerollAllowed, isAuto, token);
    UIDualEffectCardSelectionWindow& window =
        _uiWindowsManager.Show<UIDualEffectCardSelectionWindow>(std::move(parameters), true);
    co_return co_await window.GetSelectedBuffs(token);
}

void HardModeEffectCardApplier::ApplyDualCardEffect(const DualEffectCard& dualEffectCard,
                                                    bool isBossChallenge) {
    ApplyCard(dualEffectCard.first);
    ApplyCard(dualEffectCard.second);
    // One pair raises one counter, chosen by the good card's rarity; the side card's is ignored. A
    // pair of rarities 2 and 3 raises the uncommon count alone, and a rarity outside 1 to 3 counts
    // nowhere.
    switch (dualEffectCard.first.Rarity) {
        case 3:
            ++_effectCardData.AppliedRareCardCount;
            break;
        case 2:
            ++_effectCardData.AppliedUncommonCardCount;
            break;
        case 1:
            ++_effectCardData.AppliedCommonCardCount;
            break;
        default:
            break;
    }
    // Comes after both cards, so an enemy effect from the side card is already in the run data
    // when the boss is requested.
    if (isBossChallenge && _unitSpawner) _unitSpawner->SpawnExtraEnemy(EnemyTag::Boss, 1, CurrentWaveIndex());
}

void HardModeEffectCardApplier::ApplyCard(const EffectCardWithRarity& card) {
    const EffectCardData* data = card.CardData;
    // An empty half of the pair is logged and skipped without stopping the other half;
    // ApplyDualCardEffect still counts the pair by its rarity.
    if (!data) {
        engine::Log::Error("Can't apply effect of type " +
                           std::string(engine::EnumName(EffectCardType::None)));
        return;
    }
    // Done before the effect, so a unique card is spent even when its effect is skipped, for
    // example because there is no player or spawner.
    if (data->IsUnique()) _effectCardData.ExcludedEffectCards.insert(data);
    switch (data->EffectCardType()) {
        case EffectCardType::ApplyPlayerEffect:
            if (PlayerCore* player = _player.GetValue<PlayerCore>())
                player->AddEffect(data->EffectToApply().Effect.Get(),
                                  static_cast<float>(data->EffectToApply().Stacks), EquipType::None);
            break;
        case EffectCardType::ApplyEnemyEffect:
            // Appended without merging: taking the same card twice leaves two entries.
            _battleRunData.EnemyAdditionalEffects.push_back(data->EffectToApply());
            break;
        case EffectCardType::AddResource: {
            const GameResource* resource = data->GameResource();
            if (!resource) {
                engine::Log::Error("The effect card " + data->Id() + " grants no resource");
                break;
            }
            // The resource's class picks the receiver: coins go to the battle controller with the
            // card's plain amount, experience is scaled first, and the rest goes to the resources
            // module in whole units.
            if (dynamic_cast<const CoinsResource*>(resource)) {
                _battleResourceController.Add(*resource, data->ResourceAmount(), kSource, true, false);
            } else if (dynamic_cast<const ExperienceResource*>(resource)) {
                double amount = data->ResourceAmount();
                _resourceScalingModule.ApplyScaling(resource, amount, true);
                if (_idleExperienceController)
                    _idleExperienceController->AddExpDirectly(static_cast<float>(amount), true);
            } else {
                // Fractions are cut toward zero: 7.9 grants 7, and 0.5 grants 0 yet is still
                // published and added. The message carries the granted amount, not the new total.
                const auto whole = static_cast<std::int64_t>(std::trunc(data->ResourceAmount()));
                _showGameResourceCountChangedPublisher.Publish(ShowGameResourceCountChanged{resource, whole});
                _gameResourcesModule.Add(*resource, whole, Grade::Common, kSource, true, false);
            }
            break;
        }
        case EffectCardType::SpawnEnemy:
            if (_unitSpawner)
                _unitSpawner->SpawnExtraEnemy(data->EnemyTag(), data->AmountToSpawn(), CurrentWaveIndex());
            break;
        default:
            engine::Log::Error("Can't apply effect of type " +
                               std::string(engine::EnumName(data->EffectCardType())));
            break;
    }
}

void HardModeEffectCardApplier::AnalyticsTrackCardBuffSelection(const EffectCardWithRarity& goodEffect,
                                                                const EffectCardWithRarity& badEffect,
                                                                TriggerType triggerType, bool isAuto) {
    AnalyticsParameters parameters;
    parameters.Add("mode", std::string(engine::EnumName(LevelMode::Hard)));
    parameters.Add("core_id", static_cast<std::int32_t>(_statisticModule.GetRunsCount()));
    parameters.Add("trigger_type", std::string(engine::EnumName(triggerType)));
    // Asked for after the cards were applied, so it is the wave at the end of the choice, not at
    // its opening.
    parameters.Add("wave", CurrentWaveIndex());
    parameters.Add("rarity", goodEffect.Rarity);
    // A missing card is sent as an empty text, so the event keeps the same set of parameters.
    parameters.Add("buff", goodEffect.CardData ? goodEffect.CardData->AnalyticsName() : std::string());
    parameters.Add("debuff", badEffect.CardData ? badEffect.CardData->AnalyticsName() : std::string());
    parameters.Add("card_number", _effectCardData.AppliedCommonCardCount +
                                      _effectCardData.AppliedUncommonCardCount +
                                      _effectCardData.AppliedRareCardCount);
    // Both cards get the same RerollNumber from DualEffectCardView::Setup, so the good one's
    // stands for the pair.
    parameters.Add("reroll_count", goodEffect.RerollNumber);
    parameters.Add("is_auto", isAuto);
    _analytics.TrackEvent("CardChoose", parameters, AnalyticsNetworkType::DefaultNetworks);
}

}  // namespace game
