/*
 * Brings the battle HUD into the game in two separate steps. InstallHudUi fills the battle scene's
 * container with the services that live as long as its scope, and RegisterHudUiTypes declares the
 * message and component types. The two do not call each other. A new HUD service belongs in the
 * first, a new scene component or message in the second.
 */
#include "game/UI/HUD/HudUiInstaller.h"

#include "engine/di/ContainerBuilder.h"
#include "game/UI/HUD/ActiveSkillButton.h"
#include "game/UI/HUD/AdSpeedUpButton.h"
#include "game/UI/HUD/ClickHandler.h"
#include "game/UI/HUD/CollapsingTab.h"
#include "game/UI/HUD/HudEvents.h"
#include "game/UI/HUD/HudScreen.h"
#include "game/UI/HUD/HudScreenOpener.h"
#include "game/UI/HUD/IdleParticleFXControllerOnWaveFinished.h"
#include "game/UI/HUD/PopUps/AdBuffPopUp.h"
#include "game/UI/HUD/PopUps/AdSpeedUpPlaymodePopup.h"
#include "game/UI/HUD/PopUps/AdSpeedUpPopup.h"
#include "game/UI/HUD/PopUps/CorePopUpsController.h"
#include "game/UI/HUD/PopUps/InitialResourcesPopUp.h"
#include "game/UI/HUD/PopUps/PlayPausePopUp.h"
#include "game/UI/HUD/PopupTextMovingUp.h"
#include "game/UI/HUD/QuickAds/QuickAdPetElement.h"
#include "game/UI/HUD/QuickAds/QuickAdResourceElement.h"
#include "game/UI/HUD/QuickAds/QuickAdView.h"
#include "game/UI/HUD/QuickAds/QuickAdsModalWindow.h"
#include "game/UI/HUD/QuickAds/QuickAdsPetModalWindow.h"
#include "game/UI/HUD/SpeedUpButton.h"
#include "game/UI/HUD/StatUpgradeButton.h"
#include "game/UI/HUD/StatUpgradeProgression.h"
#include "game/UI/HUD/TextScaleHandler.h"
#include "game/UI/HUD/TimedSpeedUpButton.h"
#include "game/UI/HUD/UpgradeButtonsSorter.h"
#include "game/UI/HUD/WaveProgress.h"
#include "game/UI/HUD/WaveTimer.h"
#include "game/UI/HUD/WavesChecker.h"
#include "game/Utils/Installation/FeatureRows.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void HudUiInstaller::InstallHudUi(const FeatureRows& rows) {
    // The battle's HUD opens, from its mode's template, when the battle first shows it.
    rows.BattleScene([](engine::ContainerBuilder& builder) {
        // One scoped registration under two types: code may ask for the opener itself or, without
        // knowing about opening, for IHudScreen.
        builder.Register<HudScreenOpener>(engine::Lifespan::Scoped).AsSelf().As<IHudScreen>();
        // Offered through its interface only, so users of the progression do not depend on the
        // concrete class.
        builder.Register<StatUpgradeProgression>(engine::Lifespan::Scoped).As<IStatUpgradeProgression>();
    });
}

// Only types are named here. No component is created and no message is published by this call.
void HudUiInstaller::RegisterHudUiTypes(FeatureTypes& types) {
    // These three messages carry no fields, so a subscriber learns that something happened and
    // must read any details elsewhere.
    types.Message<StatUpgradedEvent>();
    types.Message<UpgradesTabCollapsed>();
    types.Message<CorePopUpsShowedEvent>();
    types.Component<SpeedUpButton>();
    types.Component<ActiveSkillButton>();
    types.Component<CorePopUpsController>();
    types.Component<PlayPausePopUp>();
    types.Component<AdBuffPopUp>();
    types.Component<InitialResourcesPopUp>();
    // The screen component itself, as distinct from HudScreenOpener, which the battle container
    // gives out as IHudScreen.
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
    // The quick ad view is registered apart from its elements and modal windows, which follow
    // below as component types of their own.
    types.Component<QuickAdView>();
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
