/*
 * Runs the overview screen with one general tab system that picks between two board tab systems
 * sharing a single panel. OnShow builds the three on first use and selects the by-league tab. A
 * general tab change stores the tab's index, and that index decides which board system refreshes
 * the panel and supplies the info text. Inject must have run before the first showing, as the
 * systems are built from the injected pointers.
 */
#include "game/Meta/ServerLeaderboards/UI/LeaderboardOverviewWindow.h"

#include <algorithm>
#include <string>

#include "engine/di/Container.h"
#include "engine/scene/SceneObject.h"
#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/Meta/ServerLeaderboards/LeaderboardOverviewState.h"
#include "game/Meta/ServerLeaderboards/UI/LeaderboardOverviewTabSystem.h"
#include "game/Meta/ServerLeaderboards/UI/LeaderboardView.h"
#include "game/UI/Framework/Idle/PopUps/InfoPopup.h"
#include "game/UI/Framework/Idle/PopUps/PopUpWithParams.h"

namespace game {

// Constructor and destructor are defined here because the header only forward-declares
// LeaderboardOverviewTabSystem, and unique_ptr needs the complete type to delete it.
LeaderboardOverviewWindow::LeaderboardOverviewWindow() = default;
LeaderboardOverviewWindow::~LeaderboardOverviewWindow() = default;

void LeaderboardOverviewWindow::Inject(engine::Container& objectResolver, UiWindowsManager* uiWindowsManager,
                                       ILocalizationManager* localization, AnalyticsUIExtensions* analytics,
                                       LeaderboardOverviewState* overviewState) {
    _objectResolver = &objectResolver;
    _uiWindowsManager = uiWindowsManager;
    _localization = localization;
    _analytics = analytics;
    _overviewState = overviewState;
}

void LeaderboardOverviewWindow::Start() {
    // Closing only deactivates the scene object, so the tab systems and their cached modules stay
    // for the next showing.
    if (engine::Button* close = _button.Get())
        close->OnClick()
            .AddListener([this] { GetObject().SetActive(false); })
            .AddTo(DestroyCancellationToken());
    if (engine::Button* info = _infoButton.Get())
        info->OnClick()
            .AddListener([this] {
                // Looked up at click time, since the tab systems do not exist until OnShow and the
                // current one changes with the general tab.
                LeaderboardOverviewTabSystem* tabs = CurrentTabSystem();
                if (tabs && _uiWindowsManager)
                    _uiWindowsManager->Show<InfoPopup>(
                        InfoPopupShowData(tabs->GetCurrentTabLeaderboardInfoKey()), true);
            })
            .AddTo(DestroyCancellationToken());
}

void LeaderboardOverviewWindow::OnDestroy() {
    _generalTabChanged.Dispose();
}

// The result keeps pointers to the vector's elements, so the vector must not grow, shrink or be
// reassigned afterwards. The event locks are left at their empty default, which makes world-boss
// and roulette tabs report ClosedByLock. The panel reference is dereferenced here, so the caller
// has to check it first.
std::unique_ptr<LeaderboardOverviewTabSystem> LeaderboardOverviewWindow::MakeBoardTabs(
    std::vector<LeaderboardOverviewTab>& tabs) {
    std::vector<LeaderboardOverviewTab*> pointers;
    for (LeaderboardOverviewTab& tab : tabs) pointers.push_back(&tab);
    engine::Container* container = _objectResolver;
    auto resolver = [container](LeaderboardTabType type,
                                LeaderboardGroupingType grouping) -> ILeaderboardModule& {
        return LeaderboardOverviewTabSystem::ResolveFromContainer(*container, type, grouping);
    };
    UiWindowsManager* windows = _uiWindowsManager;
    auto popup = [windows](const std::string& key, const std::string& value) {
        if (windows) windows->Show<PopUpWithParams>(PopUpWithParamsShowData(key, value), true);
    };
    return std::make_unique<LeaderboardOverviewTabSystem>(std::move(pointers), resolver, popup, _localization,
                                                          *_leaderboardView.Get(), _analytics,
                                                          _leaderboardName.Get());
}

void LeaderboardOverviewWindow::CreateTabSystems() {
    // The general tab system doubles as the "already built" mark. If the panel or container is
    // missing, nothing is built and the next showing tries again.
    if (_generalTabSystem || !_leaderboardView.Get() || !_objectResolver) return;
    std::vector<TabSimpleWithPoi*> general;
    for (TabSimpleWithPoi& tab : _generalTabs) general.push_back(&tab);
    _generalTabSystem = std::make_unique<TabSystemBase<TabSimpleWithPoi>>(std::move(general));
    _globalTabSystem = MakeBoardTabs(_leaderboardTabsGlobal);
    _byLeagueTabSystem = MakeBoardTabs(_leaderboardTabsByLeague);
    // Subscribed last, so both board systems exist by the time the handler can run.
    _generalTabChanged = _generalTabSystem->OnTabChanged().AddListener(
        [this](TabSimpleWithPoi* tab) { OnGeneralTabChanged(tab); });
}

void LeaderboardOverviewWindow::OnShow() {
    if (_overviewState) _overviewState->WasOverviewOpened = true;
    CreateTabSystems();
    if (_generalTabSystem && _generalTabs.size() > 1) _generalTabSystem->SelectTab(1);
}

void LeaderboardOverviewWindow::OnGeneralTabChanged(TabSimpleWithPoi* tab) {
    // Compares addresses, not contents, to turn the pointer into an index. A null or foreign
    // pointer matches nothing and leaves the current index alone.
    const auto found = std::find_if(_generalTabs.begin(), _generalTabs.end(),
                                    [tab](const TabSimpleWithPoi& each) { return &each == tab; });
    if (found == _generalTabs.end()) return;
    _generalCurrentTabIndex = static_cast<std::size_t>(found - _generalTabs.begin());
    // The index must be stored before this call, because CurrentTabSystem chooses by it: index 0
    // refreshes the world boards, index 1 the by-league ones.
    if (LeaderboardOverviewTabSystem* tabs = CurrentTabSystem()) tabs->RefreshCurrentLeaderboardView();
}

LeaderboardOverviewTabSystem* LeaderboardOverviewWindow::CurrentTabSystem() const {
    return WorldTabActive() ? _globalTabSystem.get() : _byLeagueTabSystem.get();
}

}  // namespace game
