/*
 * Runs a tabbed event window and decides which tabs may open. BuildTabSystem wires the tabs and
 * the back button, OnEnable selects the first tab, and a tab change is reported to analytics.
 * Update keeps the red dots in step with the wallet. The window goes away in two ways: Hide on the
 * back button, Close when the module resets.
 */
#include "game/Meta/LimitedEvents/UI/LimitedEventRouletteWindow.h"

#include <cctype>
#include <string>

#include "game/Core/App/Analytics/AnalyticsParameters.h"
#include "game/Core/App/Analytics/IAnalyticsProvider.h"
#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/Meta/LimitedEvents/Data/LimitedEventData.h"
#include "game/Meta/LimitedEvents/LimitedEventModule.h"
#include "game/Progress/GameResources/GameResourcesModule.h"
#include "game/UI/Framework/Idle/PopUps/PopUpWithParams.h"

namespace game {

bool LimitedEventTabSystem::CanSelectTab(LimitedEventRouletteTab* tab) {
    // A null tab passes; the leaderboard is the one type held back.
    if (!tab || tab->Type != LimitedEventTabType::Leaderboard) return true;
    // No leaderboard round runs for the event roulette yet: its page stays closed.
    return false;
}

void LimitedEventTabSystem::OnFailedToSelectTab(LimitedEventRouletteTab* tab) {
    if (!tab || tab->Type != LimitedEventTabType::Leaderboard || !_windows) return;
    // Without a module the event counts as the first, which picks the first-event message.
    const bool first = !_module || _module->IsFirstEvent();
    _windows->Show<PopUpWithParams>(
        PopUpWithParamsShowData(first ? FirstLeaderboardLockedKey : LeaderboardsAreClosedKey, std::string()),
        true);
}

// The show data carries nothing but a prefab name, so there is nothing for the window to keep.
void LimitedEventRouletteWindow::SetParameters(ShowData) {}

void LimitedEventRouletteWindow::Awake() {
    BuildTabSystem();
}

void LimitedEventRouletteWindow::BuildTabSystem() {
    // Awake and OnEnable both call this; the guard keeps the second call from hooking the
    // listeners twice.
    if (_tabSystem) return;
    std::vector<LimitedEventRouletteTab*> tabs;
    // Taken by reference, since the tab system needs the addresses of the stored tabs, not of loop
    // copies.
    for (LimitedEventRouletteTab& tab : _tabs) tabs.push_back(&tab);
    _tabSystem = std::make_unique<LimitedEventTabSystem>(std::move(tabs), _module, _windows);
    _tabChanged =
        _tabSystem->OnTabChanged().AddListener([this](LimitedEventRouletteTab* tab) { OnTabChanged(tab); });
    if (engine::Button* back = _backButton.Get())
        _backClick = back->OnClick().AddListener([this] { Hide(); });
}

void LimitedEventRouletteWindow::OnEnable() {
    BuildTabSystem();
    // Each enabling returns to the first tab, whichever one was open before.
    if (!_tabs.empty()) _tabSystem->SelectTab(0);
}

void LimitedEventRouletteWindow::Start() {
    UpdatePoi();
    if (_module) _reset = _module->OnReset().Subscribe([this] { Close(); });
}

void LimitedEventRouletteWindow::Update() {
    UpdatePoi();
}

void LimitedEventRouletteWindow::OnDestroy() {
    _backClick.Dispose();
    _tabChanged.Dispose();
    _reset.Dispose();
}

void LimitedEventRouletteWindow::UpdatePoi() {
    bool shown = false;
    if (_module && _wallet && _module->CurrentEvent()) {
        // A single unit is enough for the dot, even if a spin button asks for more.
        if (const GameResourceBase* resource = _module->RouletteResource())
            shown = _wallet->Count(*resource) > 0;
    }
    for (const engine::Ref<engine::SceneObject>& ref : {_roulettePoi, _roulettePoiInactive}) {
        // Runs every frame, so SetActive is called only when the state really changes.
        if (engine::SceneObject* poi = ref.Get(); poi && poi->ActiveSelf() != shown) poi->SetActive(shown);
    }
}

void LimitedEventRouletteWindow::OnTabChanged(LimitedEventRouletteTab* tab) {
    if (!tab || !_analytics) return;
    // The page name is a prefix plus the enum's name in lower case: BattlePass gives
    // roulette_battlepass.
    std::string page = "roulette_" + std::string(engine::EnumName(tab->Type));
    for (char& c : page) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const LimitedEventData* event = _module ? _module->CurrentEvent() : nullptr;
    _analytics->TrackEvent(
        "open_events_roulette",
        AnalyticsParameters{{"event", event ? event->EventName() : std::string()}, {"page_name", page}},
        AnalyticsNetworkType::Firebase);
}

void LimitedEventRouletteWindow::Hide() {
    AnimateAppearFullScreen::HideWindow(_appear.Get(), GetObject());
}

void LimitedEventRouletteWindow::Close() {
    // Destroys the whole scene object, so showing the window again takes a new instance.
    engine::Destroy(GetObject());
}

}  // namespace game
