/*
 * Lays out the lose screen as three layers: scene references filled from the template, services
 * handed over by Inject, and overrides through which the base class drives the flow. The base
 * calls the protected hooks, while the public methods also let outside code ask for the wave, the
 * rewards and the state of the mastery buffs. The services are held as raw pointers that the
 * screen does not own, so they must outlive it.
 */
#pragma once

#include <string_view>

#include "engine/di/Injectable.h"
#include "engine/messaging/IPublisher.h"
#include "engine/scene/SceneObject.h"
#include "game/Progress/StatChange/StatChangeEvents.h"
#include "game/UI/Results/LoseScreen/LoseScreenBase.h"
#include "game/UI/Results/WinLose/LoseScreenStatisticsHandler.h"

namespace engine {
class Container;
}

namespace game {

class BattleRunData;
class GameResourcesModule;
class ICombatMasteryExperienceController;
class IDefinitionsProvider;
class IdleLevelDataHolder;
class ILevelLoading;
class Level;
class PauseManager;
class RateUsModule;
class RewardWindowHelper;
class UiWindowsManager;

// The result screen of a battle run: the title, the statistics block, the bottom buttons with the damage
// panel, and the combat-mastery buffs the run unlocked, shown once after the final state. It holds the
// game paused while enabled. A template without the statistics handler is refused when it is made.
class BattleLoseScreen : public LoseScreenBase, public engine::Injectable<BattleLoseScreen> {
public:
    // Localization keys for the title; UpdateTitle takes the level key for challenge chapters and
    // the wave key otherwise.
    static constexpr std::string_view MaxWaveKey = "LoseScreen_Wave";
    static constexpr std::string_view MaxLevelKey = "Inventory_Level";

    engine::Ref<engine::Text> _resultTitle;
    // Scaled between 0 and 1 as a whole, so the buttons beneath it appear together.
    engine::Ref<engine::Transform> _buttonsRect;
    engine::Ref<engine::Button> _showDamageDealtStatistics;
    // Switched on by the statistics button; this class does not switch it off.
    engine::Ref<engine::SceneObject> _damageDealtPanel;
    // The one reference that Inject insists on; the others may stay unset.
    engine::Ref<LoseScreenStatisticsHandler> _idleBattleStatisticsHandler;

    // Parameters taken by reference are required, while those taken by pointer may be null and
    // then switch off the feature that needs them.
    void Inject(BattleRunData& battleRunData, IDefinitionsProvider& definitionsProvider,
                ILevelLoading* idleLoadingModule, PauseManager* pauseManager,
                UiWindowsManager* uiWindowsManager, RateUsModule* rateUsModule,
                IdleLevelDataHolder* levelDataHolder, Level* level,
                ICombatMasteryExperienceController* combatMasteryExperienceController,
                GameResourcesModule* gameResourcesModule, RewardWindowHelper* rewardWindowHelper,
                IPauseSaves* savesManager, ISoundPlayer* audioPlayer,
                ILocalizationManager* localizationManager,
                engine::IPublisher<BeforeStatChanged>* beforeStatChanged,
                engine::IPublisher<AfterStatChanged>* afterStatChanged, engine::Container& objectResolver);

    void Start() override;
    void OnShow() override;
    void OnDisable() override;

    // The data holder's chapters are a challenge's levels.
    bool ChapterUsesLevels() const;
    // Counted from one; 0 means that no wave or level is known.
    std::int32_t Wave() override;
    // Null multipliers mean one cell for each resource. Items are not multiplied in either case.
    std::vector<ResourceData> GetEarnedResources(const Multipliers* multipliers) override;
    void OnButtonContinue() override;
    virtual void UpdateTitle();

    bool CombatMasteryEffectsShown() const { return _combatMasteryEffectsShown; }

    // The base's fields are visited first, then this class's; the names are the keys under which
    // the template's values are matched.
    template <class V>
    void Visit(V& v) {
        LoseScreenBase::Visit(v);
        v("_resultTitle", _resultTitle);
        v("_buttonsRect", _buttonsRect);
        v("_showDamageDealtStatistics", _showDamageDealtStatistics);
        v("_damageDealtPanel", _damageDealtPanel);
        v("_idleBattleStatisticsHandler", _idleBattleStatisticsHandler);
    }

protected:
    // Waits for the statistics block to finish animating, and ends at once without a handler.
    engine::Task<void> AdditionalAnimation() override;
    // Also starts the mastery buffs, so an override has to call this version to keep them.
    void SetFinalState() override;
    engine::Task<void> AnimTap(engine::CancellationToken token) override;
    // The base's tap tweens joined by the bottom buttons' scale.
    engine::Sequence AnimateLastElements();
    // Runs on after SetFinalState returns and may outlast the screen, so code after an await must
    // check that the screen still exists.
    engine::Task<void> ShowNewCombatMasteryBuffs();

    // The trailing underscore keeps the member's name apart from the type BattleRunData.
    BattleRunData* BattleRunData_ = nullptr;
    UiWindowsManager* _uiWindowsManager = nullptr;
    RewardWindowHelper* _rewardWindowHelper = nullptr;

private:
    // Null until Inject runs, and used without a check when rewards are collected.
    IDefinitionsProvider* _definitionsProvider = nullptr;
    ILevelLoading* _idleLoadingModule = nullptr;
    PauseManager* _pauseManager = nullptr;
    RateUsModule* _rateUsModule = nullptr;
    IdleLevelDataHolder* _levelDataHolder = nullptr;
    Level* _level = nullptr;
    ICombatMasteryExperienceController* _combatMasteryExperienceController = nullptr;
    GameResourcesModule* _gameResourcesModule = nullptr;
    engine::IPublisher<BeforeStatChanged>* _beforeStatChanged = nullptr;
    engine::IPublisher<AfterStatChanged>* _afterStatChanged = nullptr;
    engine::Container* _objectResolver = nullptr;
    // Set once a player and unlocked effects are found, before the first window opens, so it does
    // not mean that the windows have been closed. It is not reset, so one screen instance applies
    // the buffs at most once.
    bool _combatMasteryEffectsShown = false;
};

}  // namespace game
