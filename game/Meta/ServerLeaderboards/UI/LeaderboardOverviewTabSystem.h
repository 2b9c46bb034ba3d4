#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/UiEvent.h"
#include "game/Meta/ServerLeaderboards/UI/LeaderboardOverviewTab.h"
#include "game/UI/Framework/Idle/Elements/TabSystem/TabSystemBase.h"

namespace engine {
class Container;
class Text;
}  // namespace engine

namespace game {

class AnalyticsUIExtensions;
class ILeaderboardModule;
class ILocalizationManager;
class LeaderboardView;
class UiWindowsManager;

// The board tabs of a leaderboard screen: each tab names a board kind and a grouping; the chosen board
// fills the shared panel and its texts. A tab whose board is closed is refused, with a pop-up saying why
// where there is something to say.
class LeaderboardOverviewTabSystem final : public TabSystemBase<LeaderboardOverviewTab> {
public:
    enum class LeaderboardLockType : std::int32_t {
        Active = 0,
        Closed = 1,
        ClosedByLock = 2,
        ClosedByDate = 3,
        ClosedByBeingFirstEver = 4,
        ClosedByCooldown = 5
    };

    // The board of a tab kind and grouping; throws ArgumentOutOfRangeException for a pairing that has no
    // board.
    using ModuleResolver = std::function<ILeaderboardModule&(LeaderboardTabType, LeaderboardGroupingType)>;
    // Opens the pop-up of a localisation key with the value of its placeholder.
    using PopupShower = std::function<void(const std::string& key, const std::string& value)>;

    // What the event kinds' locks answer; a missing answer counts as locked (the feature is not there).
    struct EventLocks {
        std::function<bool()> LimitedEventsUnlocked;
        std::function<bool()> IsFirstLimitedEvent;
        std::function<bool()> WorldBossUnlocked;
        std::function<bool()> WorldBossEventActive;
    };

    // `leaderboardName`, `localization`, `analytics` may be null.
    LeaderboardOverviewTabSystem(std::vector<LeaderboardOverviewTab*> tabs, ModuleResolver resolver,
                                 PopupShower showPopup, ILocalizationManager* localization,
                                 LeaderboardView& leaderboardView, AnalyticsUIExtensions* analytics,
                                 engine::Text* leaderboardName, EventLocks locks = {});
    ~LeaderboardOverviewTabSystem() override;

    // The board module of the tab from the container, by the table of kinds and groupings.
    static ILeaderboardModule& ResolveFromContainer(engine::Container& container, LeaderboardTabType tabType,
                                                    LeaderboardGroupingType groupingType);

    // Cached per kind and grouping; a cached board is asked for fresh data first.
    ILeaderboardModule& GetLeaderboardModule(const LeaderboardOverviewTab& tab);
    bool LeaderboardActive(const LeaderboardOverviewTab& tab);
    LeaderboardLockType GetLeaderboardStatus(const LeaderboardOverviewTab& tab);
    // Refreshes the current tab (the first one before any choice) without asking whether it may be chosen.
    void RefreshCurrentLeaderboardView();
    void RefreshLeaderboardView(LeaderboardOverviewTab& tab);
    std::string GetCurrentTabLeaderboardInfoKey() const;
    void ShowPopup(const std::string& key, const std::string& value);
    LeaderboardOverviewTab* CurrentTab() const { return _currentTab; }

    // The keys of a tab kind's texts; throw NotImplementedException for a kind without texts.
    static std::string DescriptionKey(LeaderboardTabType tabType);
    static std::string NameKey(LeaderboardTabType tabType);
    static std::string InfoKey(LeaderboardTabType tabType);
    static std::string NameColumnKey(LeaderboardTabType tabType, LeaderboardGroupingType groupingType);
    static std::string RewardsColumnKey(LeaderboardTabType tabType, bool hasRewards);
    // "Leaderboard_{TabType}_{Grouping}".
    static std::string AnalyticsWindowName(LeaderboardTabType tabType, LeaderboardGroupingType groupingType);

protected:
    bool CanSelectTab(LeaderboardOverviewTab* tab) override;
    void OnFailedToSelectTab(LeaderboardOverviewTab* tab) override;

private:
    std::string Localize(const std::string& key) const;

    ModuleResolver _resolver;
    PopupShower _showPopup;
    ILocalizationManager* _localization;
    LeaderboardView& _leaderboardView;
    AnalyticsUIExtensions* _analytics;
    engine::Text* _leaderboardName;
    EventLocks _locks;
    std::map<std::pair<LeaderboardTabType, LeaderboardGroupingType>, ILeaderboardModule*> _modules;
    LeaderboardOverviewTab* _currentTab = nullptr;
    engine::ListenerSubscription _tabChanged;
};

}  // namespace game
