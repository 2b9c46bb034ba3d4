/*
 * Announces the HUD to the game in two independent steps. InstallHudUi passes a callback that
 * binds the battle's services on the builder it is given, while RegisterHudUiTypes lists message
 * and component types and creates nothing itself. The two meet in HudScreen, which is listed as a
 * component here and opened by the scoped HudScreenOpener.
 */
#include "game/UI/Battle/HUD/HudUiInstaller.h"

#include "engine/di/ContainerBuilder.h"
#include "game/Battle/Session/HudEvents.h"
#include "game/UI/Battle/HUD/ActiveSkillButton.h"
#include "game/UI/Battle/HUD/AdSpeedUpButton.h"
#include "game/UI/Battle/HUD/ClickHandler.h"
#include "game/UI/Battle/HUD/CollapsingTab.h"
#include "game/UI/Battle/HUD/HudScreen.h"
#include "game/UI/Battle/HUD/HudScreenOpener.h"
#include "game/UI/Battle/HUD/IdleParticleFXControllerOnWaveFinished.h"
#include "game/UI/Battle/HUD/PopUps/AdBuffPopUp.h"
#include "game/UI/Battle/HUD/PopUps/AdSpeedUpPlaymodePopup.h"
#include "game/UI/Battle/HUD/PopUps/AdSpeedUpPopup.h"
#include "game/UI/Battle/HUD/PopUps/CorePopUpsController.h"
#include "game/UI/Battle/HUD/PopUps/InitialResourcesPopUp.h"
#include "game/UI/Battle/HUD/PopUps/PlayPausePopUp.h"
#include "game/UI/Battle/HUD/PopupTextMovingUp.h"
#include "game/UI/Battle/HUD/QuickAds/QuickAdPetElement.h"
#include "game/UI/Battle/HUD/QuickAds/QuickAdResourceElement.h"
#include "game/UI/Battle/HUD/QuickAds/QuickAdView.h"
#include "game/UI/Battle/HUD/QuickAds/QuickAdsModalWindow.h"
#include "game/UI/Battle/HUD/QuickAds/QuickAdsPetModalWindow.h"
#include "game/UI/Battle/HUD/SpeedUpButton.h"
#include "game/UI/Battle/HUD/StatUpgradeButton.h"
#include "game/UI/Battle/HUD/StatUpgradeProgression.h"
#include "game/UI/Battle/HUD/TextScaleHandler.h"
#include "game/UI/Battle/HUD/TimedSpeedUpButton.h"
#include "game/UI/Battle/HUD/UpgradeButtonsSorter.h"
#include "game/UI/Battle/HUD/WaveProgress.h"
#include "game/UI/Battle/HUD/WaveTimer.h"
#include "game/UI/Battle/HUD/WavesChecker.h"
#include "game/UI/Battle/HUD/WorldBoss/WorldBossHud.h"
#include "game/Utils/Installation/FeatureRows.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void HudUiInstaller::InstallHudUi(const FeatureRows& rows) {
    // The battle's HUD opens, from its mode's template, when the battle first shows it.
    rows.BattleScene([](engine::ContainerBuilder& builder) {
        // One registration answers for both types, so the screen opened through IHudScreen is the
        // same one that code holding the concrete opener gets from Screen().
        builder.Register<HudScreenOpener>(engine::Lifespan::Scoped).AsSelf().As<IHudScreen>();
        // Bound by its interface alone: users ask for IStatUpgradeProgression, not for the
        // concrete class.
        builder.Register<StatUpgradeProgression>(engine::Lifespan::Scoped).As<IStatUpgradeProgression>();
    });
}

void HudUiInstaller::RegisterHudUiTypes(FeatureTypes& types) {
    types.Message<StatUpgradedEvent>();
    types.Message<UpgradesTabCollapsed>();
    // Published by CorePopUpsController once the checks of its opening pop-ups have run.
    types.Message<CorePopUpsShowedEvent>();
    types.Component<SpeedUpButton>();
    types.Component<WorldBossHud>();
    types.Component<ActiveSkillButton>();
    types.Component<CorePopUpsController>();
    types.Component<PlayPausePopUp>();
    // The order of these lines does not set the order of the pop-ups. The controller sorts its own
    // list by Priority(), so AdBuffPopUp with 100 is checked before InitialResourcesPopUp with 0.
    types.Component<AdBuffPopUp>();
    types.Component<InitialResourcesPopUp>();
    types.Component<HudScreen>();
    types.Component<PopupTextMovingUp>();
    types.Component<TextScaleHandler>();
    types.Component<CollapsingTab>();
    types.Component<ClickHandler>();
    types.Component<IdleParticleFXControllerOnWaveFinished>();
    types.Component<WavesChecker>();
    types.Component<WaveTimer>();
    types.Component<WaveProgress>();
    types.Component<StatUpgradeButton>();
    types.Component<UpgradeButtonsSorter>();
    types.Component<QuickAdView>();
    // Two types with close names: AdSpeedUpPlaymodePopup is the HUD's button, and AdSpeedUpPopup
    // is the window it opens.
    types.Component<AdSpeedUpPlaymodePopup>();
    types.Component<AdSpeedUpPopup>();
    types.Component<AdSpeedUpButton>();
    types.Component<TimedSpeedUpButton>();
    types.Component<QuickAdResourceElement>();
    types.Component<QuickAdPetElement>();
    types.Component<QuickAdsModalWindow>();
    types.Component<QuickAdsPetModalWindow>();
}

}  // namespace game
