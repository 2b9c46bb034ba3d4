/*
 * Carries a finished run from its result display back to the meta game. OnShow hides the buttons
 * and pauses, the animation hooks play the statistics and scale the buttons in, and SetFinalState
 * puts everything at its end values and starts the mastery buff windows. Leaving through
 * OnButtonContinue loads the meta game, and OnDisable releases the pause. Most services are
 * optional pointers checked where they are used, but the run data and the definitions provider are
 * used unchecked, so Inject must precede GetEarnedResources.
 */
#include "game/UI/Results/LoseScreen/BattleLoseScreen.h"

#include <cmath>
#include <memory>

#include "engine/core/Guid.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/tween/TransformTweens.h"
#include "game/Battle/LevelSpace/Level.h"
#include "game/Battle/Player/PlayerBase.h"
#include "game/Battle/Player/PlayerCore.h"
#include "game/Battle/Run/LevelScenarios/IdleLevelScenario.h"
#include "game/Battle/RunRecord/BattleRunData.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/Data/GameResources/GameResourceBase.h"
#include "game/Data/Idle/Chapters/IdleChapterConfig.h"
#include "game/Progress/CombatMastership/Core/ICombatMasteryExperienceController.h"
#include "game/Progress/GameResources/GameResourcesModule.h"
#include "game/Progress/Levels/Loading/ILevelLoading.h"
#include "game/Progress/Levels/Loading/IdleLevelDataHolder.h"
#include "game/Progress/Levels/Pause/PauseManager.h"
#include "game/Progress/RateUs/RateUsModule.h"
#include "game/UI/CombatMastership/CombatMasteryNewBuffWindow.h"

namespace game {

void BattleLoseScreen::Inject(BattleRunData& battleRunData, IDefinitionsProvider& definitionsProvider,
                              ILevelLoading* idleLoadingModule, PauseManager* pauseManager,
                              UiWindowsManager* uiWindowsManager, RateUsModule* rateUsModule,
                              IdleLevelDataHolder* levelDataHolder, Level* level,
                              ICombatMasteryExperienceController* combatMasteryExperienceController,
                              GameResourcesModule* gameResourcesModule,
                              RewardWindowHelper* rewardWindowHelper, IPauseSaves* savesManager,
                              ISoundPlayer* audioPlayer, ILocalizationManager* localizationManager,
                              engine::IPublisher<BeforeStatChanged>* beforeStatChanged,
                              engine::IPublisher<AfterStatChanged>* afterStatChanged,
                              engine::Container& objectResolver) {
    InjectBase(savesManager, audioPlayer, localizationManager);
    // Checked before the remaining members are stored, so a template lacking the handler fails
    // here and not in the middle of an animation.
    Require(_idleBattleStatisticsHandler.IsAlive(), "_idleBattleStatisticsHandler");
    BattleRunData_ = &battleRunData;
    _definitionsProvider = &definitionsProvider;
    _idleLoadingModule = idleLoadingModule;
    _pauseManager = pauseManager;
    _uiWindowsManager = uiWindowsManager;
    _rateUsModule = rateUsModule;
    _levelDataHolder = levelDataHolder;
    _level = level;
    _combatMasteryExperienceController = combatMasteryExperienceController;
    _gameResourcesModule = gameResourcesModule;
    _rewardWindowHelper = rewardWindowHelper;
    _beforeStatChanged = beforeStatChanged;
    _afterStatChanged = afterStatChanged;
    _objectResolver = &objectResolver;
}

void BattleLoseScreen::Start() {
    LoseScreenBase::Start();
    // The listener captures a copy of the reference instead of this, and looks the panel up again
    // at each click because it may be gone by then.
    engine::Ref<engine::SceneObject> panel = _damageDealtPanel;
    if (engine::Button* button = _showDamageDealtStatistics.Get())
        button->OnClick()
            .AddListener([panel] {
                if (engine::SceneObject* p = panel.Get()) p->SetActive(true);
            })
            .AddTo(DestroyCancellationToken());
}

void BattleLoseScreen::OnShow() {
    LoseScreenBase::OnShow();
    // Starts the buttons at zero scale, from which AnimateLastElements grows them; SetFinalState
    // sets them to full size directly.
    if (engine::Transform* buttons = _buttonsRect.Get()) buttons->SetLocalScale(engine::Vector3(0.0f));
    if (_pauseManager) _pauseManager->Pause(true);
    UpdateTitle();
}

// Pairs with the pause taken in OnShow. Hanging it on disabling releases the game however the
// screen is closed.
void BattleLoseScreen::OnDisable() {
    if (_pauseManager) _pauseManager->Pause(false);
}

bool BattleLoseScreen::ChapterUsesLevels() const {
    // The cast of a null chapter config gives null, so a missing chapter counts as one without
    // levels.
    return _levelDataHolder && dynamic_cast<const ChallengeChaptersConfig*>(_levelDataHolder->ChapterConfig);
}

void BattleLoseScreen::UpdateTitle() {
    engine::Text* title = _resultTitle.Get();
    if (!title || !LocalizationManager) return;
    title->SetText(LocalizationManager->Localize(ChapterUsesLevels() ? MaxLevelKey : MaxWaveKey));
}

// Both indices are zero-based and shown from one: ChapterIndex 2 gives 3, and WaveIndex 4 gives 5.
// A run with neither a challenge chapter nor an idle scenario gives 0. The holder needs no check
// of its own, as ChapterUsesLevels has already made it.
std::int32_t BattleLoseScreen::Wave() {
    if (ChapterUsesLevels()) return _levelDataHolder->ChapterIndex + 1;
    if (_level) {
        if (auto* scenario = dynamic_cast<IdleLevelScenario*>(_level->LevelScenario()))
            return scenario->WaveIndex + 1;
    }
    return 0;
}

// Builds the reward cells, resources first and then items. A multiplier repeats a resource's cell
// and leaves its count alone: 12 coins with a multiplier of 3 give three cells of 12.
std::vector<ResourceData> BattleLoseScreen::GetEarnedResources(const Multipliers* multipliers) {
    std::vector<ResourceData> earned;
    // Experience is not shown; followers are shown in the statistics block.
    GameResourceBase* exp = nullptr;
    GameResourceBase* followers = nullptr;
    // A failed lookup leaves the pointer null, which excludes nothing, because null resources are
    // skipped before the comparison.
    _definitionsProvider->TryGet<GameResourceBase>("Exp_Res", exp);
    _definitionsProvider->TryGet<GameResourceBase>("Followers_Res", followers);
    for (const auto& [resource, amount] : BattleRunData_->BattleResourceData.CollectedResources) {
        if (!resource || resource == exp || resource == followers || !(amount > 0)) continue;
        int copies = 1;
        if (multipliers) {
            // The first entry with a matching id wins; a resource that is not listed keeps one
            // cell, and a multiplier of 0 or less gives none.
            for (const auto& [id, multiplier] : *multipliers) {
                if (id == resource->Id()) {
                    copies = multiplier;
                    break;
                }
            }
        }
        // Collected amounts can be fractional and are cut toward zero, so 12.7 is shown as 12.
        const auto count = static_cast<std::int64_t>(std::trunc(amount));
        ResourceData cell;
        cell.resource = resource;
        cell.count = count;
        cell.isScaled = true;
        for (int i = 0; i < copies; ++i) earned.push_back(cell);
    }
    for (const auto& [resource, guid] : BattleRunData_->BattleResourceData.CollectedItems) {
        std::shared_ptr<UnStackableGameResourceItem> item;
        // An id that does not parse or is no longer in the inventory still gives a cell, only
        // without the item's own data.
        const std::optional<engine::Guid> id = engine::Guid::TryParse(guid);
        if (_gameResourcesModule && id) _gameResourcesModule->TryGetByGuid(*id, item);
        ResourceData cell;
        cell.resource = resource;
        cell.count = 1;
        cell.inventoryData = std::move(item);
        earned.push_back(std::move(cell));
    }
    return earned;
}

engine::Task<void> BattleLoseScreen::AdditionalAnimation() {
    if (LoseScreenStatisticsHandler* handler = _idleBattleStatisticsHandler.Get())
        co_await handler->Animate(_cancellationToken);
}

// Join runs the scaling alongside the base's tweens instead of after them. The buttons reach full
// size over 0.6.
engine::Sequence BattleLoseScreen::AnimateLastElements() {
    engine::Sequence sequence = TapSequence();
    if (engine::Transform* buttons = _buttonsRect.Get())
        sequence.Join(engine::TweenScale(*buttons, 1.0f, 0.6f));
    return sequence;
}

engine::Task<void> BattleLoseScreen::AnimTap(engine::CancellationToken token) {
    engine::Sequence sequence = AnimateLastElements();
    // Unscaled time lets the tweens run while the time scale is zero, and the link ties them to
    // this screen's object.
    sequence.SetUnscaled().SetLink(GetObject());
    co_await sequence.AsTask(token);
}

void BattleLoseScreen::SetFinalState() {
    if (engine::Transform* buttons = _buttonsRect.Get()) buttons->SetLocalScale(engine::Vector3(1.0f));
    // Stops the running text updates before the base sets its final state.
    if (LoseScreenStatisticsHandler* handler = _idleBattleStatisticsHandler.Get()) handler->StopUpdateText();
    LoseScreenBase::SetFinalState();
    // Not awaited, since this method is no coroutine and the windows wait for the player.
    ShowNewCombatMasteryBuffs().Forget();
}

// Applies the unlocked effects to the player one after another, each followed by its own window,
// between one pair of before and after events. The early returns leave the flag unset, so a later
// call can try again.
engine::Task<void> BattleLoseScreen::ShowNewCombatMasteryBuffs() {
    if (_combatMasteryEffectsShown || !_combatMasteryExperienceController) co_return;
    std::vector<EffectToApply> effects;
    if (!_combatMasteryExperienceController->TryGetUnlockedGlobalEffects(effects)) co_return;
    IPlayer* resolved = _objectResolver ? _objectResolver->TryResolve<IPlayer>() : nullptr;
    auto* player = dynamic_cast<PlayerBase*>(resolved);
    if (!player) co_return;
    // Set before the first await, so a second SetFinalState during an open window cannot apply the
    // effects again.
    _combatMasteryEffectsShown = true;
    // The run's in-run stat upgrades end with it, before the mastery buffs come.
    if (auto* core = dynamic_cast<PlayerCore*>(player)) core->RemoveCoreUpgradeEffects();
    // Published before the mastery effects are added, so listeners can still read the old stats.
    if (_beforeStatChanged) _beforeStatChanged->Publish(BeforeStatChanged{});
    // The screen can be destroyed while a window is open, and this reference lets the coroutine
    // notice it.
    engine::Ref<BattleLoseScreen> self(this);
    for (std::size_t i = 0; i < effects.size(); ++i) {
        player->AddEffect(effects[i].Effect.Get(), static_cast<float>(effects[i].Stacks), EquipType::None);
        // Without a window manager the remaining effects are still applied, just without windows.
        if (!_uiWindowsManager) continue;
        // Only the first window gets true for the two flags.
        auto& window = _uiWindowsManager->Show<CombatMasteryNewBuffWindow>(
            CombatMasteryNewBuffWindowData(i == 0, i == 0, effects[i]), true);
        try {
            co_await window.WaitUntilShownAndClosed(window.DestroyCancellationToken());
        } catch (const engine::OperationCanceledException&) {
            // The window went with its scene; the buffs are applied all the same.
        }
        // Members must not be touched once the screen is gone, and the next round would read the
        // window manager.
        if (!self) co_return;
    }
    if (_afterStatChanged) _afterStatChanged->Publish(AfterStatChanged{});
}

void BattleLoseScreen::OnButtonContinue() {
    LoseScreenBase::OnButtonContinue();
    // Set before the load starts, so the request is already in place when the meta game loads.
    if (_rateUsModule) _rateUsModule->SetShouldCheckOnMetaLoad(true);
    if (_idleLoadingModule) _idleLoadingModule->LoadMeta();
}

}  // namespace game
