/*
 * Hooks the mode tiles to their entry pop-ups and fills the refill timer. A tap and a forced
 * opening both end in OnTileTapped, which picks the window from the config's mode. The tiles are
 * hooked up once, by Start or by Open, whichever runs first. Each injected pointer may be null,
 * and the step that needs it is then skipped or done without it.
 */
#include "game/UI/ChallengeModes/ModesWindow.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/serialization/EnumNames.h"
#include "game/Core/App/Analytics/IAnalyticsProvider.h"
#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Core/App/ResettableModule/ResettableModule.h"
#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/Progress/ChallengeModes/ChallengeModesModule.h"
#include "game/Progress/ChallengeModes/IBaseChallengeConfig.h"
#include "game/UI/ChallengeModes/ChallengeModeView.h"
#include "game/UI/ChallengeModes/EnterChallengePopUp.h"
#include "game/UI/ChallengeModes/EnterWorldBossChallengePopUp.h"
#include "game/UI/Framework/Idle/Meta/ForceOpenTabs.h"
#include "game/Utils/Extensions/FormatExtensions.h"

namespace game {

void ModesWindow::Inject(ChallengeModesModule* modesModule, UiWindowsManager* windows,
                         ResettableModule* resettable, ILocalizationManager* localization,
                         IAnalyticsProvider* analytics) {
    _modesModule = modesModule;
    _windows = windows;
    _resettable = resettable;
    _localization = localization;
    _analytics = analytics;
}

void ModesWindow::SetUpTiles() {
    // Both callers may come here, so the flag keeps the tiles from being gathered and set up a
    // second time.
    if (_tilesSetUp) return;
    _tilesSetUp = true;
    _tiles = GetObject().GetComponentsInChildren<ChallengeModeView>(true);
    for (ChallengeModeView* tile : _tiles)
        tile->Setup([this](const IBaseChallengeConfig& config) { OnTileTapped(config); });
}

void ModesWindow::Start() {
    SetUpTiles();
}

void ModesWindow::OnEnable() {
    // The remaining time is read once per enabling; this code doesn't count it down while the tab
    // stays open.
    if (engine::Text* timer = _refillTimer.Get(); timer && _resettable && _modesModule) {
        const engine::TimeSpan left = _resettable->GetTimeUntilReset(*_modesModule);
        timer->SetText(_localization ? FormatExtensions::PrettifyShort(left, *_localization, true, false)
                                     : FormatExtensions::PrettifyShort(left, true, false));
    }
    if (_analytics) {
        AnalyticsParameters parameters;
        parameters.Add("ScreenName", std::string(TypeName));
        _analytics->TrackEvent("ScreenOpened", parameters, AnalyticsNetworkType::Tenjin);
    }
}

void ModesWindow::Open(const IForceOpenTab& parameters) {
    const auto* open = dynamic_cast<const ForceOpenChallengeTab*>(&parameters);
    // Parameters of another kind give a null cast and are ignored, as is a request without
    // OpenPopup.
    if (!open || !open->OpenPopup || !_modesModule) return;
    SetUpTiles();
    // A mode without a config opens nothing.
    if (const IBaseChallengeConfig* config = _modesModule->GetConfig(open->Mode)) OnTileTapped(*config);
}

void ModesWindow::OnTileTapped(const IBaseChallengeConfig& config) {
    if (!_windows) return;
    const LevelMode mode = config.LevelMode();
    if (mode == LevelMode::WorldBoss) {
        // The pop-up gets the config's address, so the config has to outlive the window's use of
        // it.
        _windows->Show<EnterWorldBossChallengePopUp>(EnterWorldBossChallengePopUp::ShowData{&config}, true);
        return;
    }
    if (mode == LevelMode::CollabMode) {
        engine::Log::Warning("ModesWindow: " + std::string(engine::EnumName(mode)) +
                             " has no window in this build");
        // Returning here keeps this mode from reaching the general pop-up below.
        return;
    }
    _windows->Show<EnterChallengePopUp>(EnterChallengePopUp::ShowData{&config}, true);
}

}  // namespace game
