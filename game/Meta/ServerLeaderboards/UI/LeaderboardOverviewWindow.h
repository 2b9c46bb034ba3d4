/*
 * Declares a window whose scene references and tab lists are filled through Visit and whose
 * services come through Inject. The tab systems are created later, on showing, and point into the
 * tab lists held here. A single index links the general tabs to the board rows, and both rows draw
 * into the same panel and title.
 */
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"
#include "game/Core/App/UI/Abstract/IUiWindow.h"
#include "game/Meta/ServerLeaderboards/UI/LeaderboardOverviewTab.h"
#include "game/UI/Framework/Idle/Elements/TabSystem/TabSimpleWithPoi.h"
#include "game/UI/Framework/Idle/Elements/TabSystem/TabSystemBase.h"

namespace engine {
class Container;
}

namespace game {

class AnalyticsUIExtensions;
class ILocalizationManager;
class LeaderboardOverviewState;
class LeaderboardOverviewTabSystem;
class LeaderboardView;
class UiWindowsManager;

// The leaderboard overview: two general tabs (world, by league), each leading to its row of board
// tabs, and one panel showing the chosen board. Opening it marks the overview as seen.
class LeaderboardOverviewWindow : public engine::Component,
                                  public engine::Injectable<LeaderboardOverviewWindow>,
                                  public IUiWindow<LeaderboardOverviewWindow> {
public:
    static constexpr std::string_view TypeName = "LeaderboardOverviewWindow";

    engine::Ref<engine::Button> _button;
    // Order matters: index 0 is the world tab and index 1 the by-league tab. Like the two board
    // lists below, it must keep its size once the tab systems exist, because they hold pointers to
    // its elements.
    std::vector<TabSimpleWithPoi> _generalTabs;
    std::vector<LeaderboardOverviewTab> _leaderboardTabsGlobal;
    std::vector<LeaderboardOverviewTab> _leaderboardTabsByLeague;
    // Required: without it no tab systems are created and the window shows no boards. The title
    // text, by contrast, may be missing.
    engine::Ref<LeaderboardView> _leaderboardView;
    engine::Ref<engine::Text> _leaderboardName;
    engine::Ref<engine::Button> _infoButton;

    LeaderboardOverviewWindow();
    ~LeaderboardOverviewWindow() override;

    // Only the container is mandatory. Without the other services the window still works, but
    // shows no pop-ups, displays raw text keys, reports nothing to analytics or leaves the
    // overview unmarked.
    void Inject(engine::Container& objectResolver, UiWindowsManager* uiWindowsManager = nullptr,
                ILocalizationManager* localization = nullptr, AnalyticsUIExtensions* analytics = nullptr,
                LeaderboardOverviewState* overviewState = nullptr);
    void Start() override;
    void OnDestroy() override;
    engine::Component& WindowComponent() override { return *this; }
    void OnShow() override;

    void OnGeneralTabChanged(TabSimpleWithPoi* tab);
    // Any index other than 0 counts as by league.
    bool WorldTabActive() const { return _generalCurrentTabIndex == 0; }
    // The board tab system of the current general tab; none before the first showing.
    LeaderboardOverviewTabSystem* CurrentTabSystem() const;
    TabSystemBase<TabSimpleWithPoi>* GeneralTabSystem() const { return _generalTabSystem.get(); }

    // Covers just the scene references and tab lists; the injected pointers, tab systems and
    // current index are runtime state and are left out.
    template <class V>
    void Visit(V& v) {
        v("_button", _button);
        v("_generalTabs", _generalTabs);
        v("_leaderboardTabsGlobal", _leaderboardTabsGlobal);
        v("_leaderboardTabsByLeague", _leaderboardTabsByLeague);
        v("_leaderboardView", _leaderboardView);
        v("_leaderboardName", _leaderboardName);
        v("_infoButton", _infoButton);
    }

private:
    void CreateTabSystems();
    std::unique_ptr<LeaderboardOverviewTabSystem> MakeBoardTabs(std::vector<LeaderboardOverviewTab>& tabs);

    engine::Container* _objectResolver = nullptr;
    UiWindowsManager* _uiWindowsManager = nullptr;
    ILocalizationManager* _localization = nullptr;
    AnalyticsUIExtensions* _analytics = nullptr;
    LeaderboardOverviewState* _overviewState = nullptr;
    // Null until the first successful CreateTabSystems, which uses it to tell whether the systems
    // were built.
    std::unique_ptr<TabSystemBase<TabSimpleWithPoi>> _generalTabSystem;
    std::unique_ptr<LeaderboardOverviewTabSystem> _globalTabSystem;
    std::unique_ptr<LeaderboardOverviewTabSystem> _byLeagueTabSystem;
    // Declared after the tab systems, so it is destroyed before the event source it listens to;
    // OnDestroy disposes of it earlier still.
    engine::ListenerSubscription _generalTabChanged;
    // Starts at 1 to agree with the tab that OnShow selects, so CurrentTabSystem points to the
    // by-league row from the outset.
    std::size_t _generalCurrentTabIndex = 1;
};

}  // namespace game
