/*
 * Drives a row of board tabs that share one panel. A request to choose a tab is judged by
 * GetLeaderboardStatus, which asks the event locks first and the board's module second. A change
 * of tab reaches RefreshLeaderboardView, which hands the module to the panel, sets the texts,
 * remembers the tab and reports it to analytics. Modules come from the resolver on first use and
 * are kept as plain pointers in a map, so they must outlive this object. The static key functions
 * turn a kind and grouping into localisation keys.
 */
#include "game/Meta/ServerLeaderboards/UI/LeaderboardOverviewTabSystem.h"

#include <utility>

#include "engine/core/Exceptions.h"
#include "engine/di/Container.h"
#include "engine/ui/Text.h"
#include "game/Battle/RunAnalytics/AnalyticsUIExtensions.h"
#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Meta/ServerLeaderboards/ByTierFollowersServerLeaderboardModule.h"
#include "game/Meta/ServerLeaderboards/ByTierMightServerLeaderboardModule.h"
#include "game/Meta/ServerLeaderboards/GlobalFollowersServerLeaderboardModule.h"
#include "game/Meta/ServerLeaderboards/GlobalMightServerLeaderboardModule.h"
#include "game/Meta/ServerLeaderboards/ILeaderboardModule.h"
#include "game/Meta/ServerLeaderboards/UI/LeaderboardView.h"
#include "game/Utils/Extensions/FormatExtensions.h"

namespace game {

namespace {

using ButtonState = ButtonWithStates::ButtonState;

// Marked noreturn so that the key functions can end with this call after a switch without a
// default, and need no dummy return value.
[[noreturn]] void ThrowNoTexts(LeaderboardTabType tabType) {
    throw engine::NotImplementedException("No leaderboard texts for the tab type " +
                                          engine::EnumToString(tabType));
}

[[noreturn]] void ThrowGrouping() {
    throw engine::ArgumentOutOfRangeException(
        "No board of this kind for the grouping (parameter groupingType)");
}

// An unset function answers false. For the unlock and active questions that means closed, while
// for IsFirstLimitedEvent it means "not the first".
bool Answer(const std::function<bool()>& question) {
    return question && question();
}

}  // namespace

// The tab pointers must be non-null and, like the panel, must outlive this object, since neither
// is owned. The body may already call the resolver for the first tab, so the resolver has to be
// usable at construction.
LeaderboardOverviewTabSystem::LeaderboardOverviewTabSystem(std::vector<LeaderboardOverviewTab*> tabs,
                                                           ModuleResolver resolver, PopupShower showPopup,
                                                           ILocalizationManager* localization,
                                                           LeaderboardView& leaderboardView,
                                                           AnalyticsUIExtensions* analytics,
                                                           engine::Text* leaderboardName, EventLocks locks)
    : TabSystemBase<LeaderboardOverviewTab>(std::move(tabs)),
      _resolver(std::move(resolver)),
      _showPopup(std::move(showPopup)),
      _localization(localization),
      _leaderboardView(leaderboardView),
      _analytics(analytics),
      _leaderboardName(leaderboardName),
      _locks(std::move(locks)) {
    const std::vector<LeaderboardOverviewTab*>& all = Tabs();
    for (std::size_t i = 0; i < all.size(); ++i) {
        ButtonWithStates* button = all[i]->Button.Get();
        if (!button) continue;
        // The index test comes first, so the status of later tabs is not asked here and their
        // modules are not resolved. With three tabs, tab 0 gets its state from CanSelectTab, while
        // tabs 1 and 2 start as Disabled.
        const bool enabled = i == 0 && CanSelectTab(all[i]);
        button->ChangeState(enabled ? ButtonState::Enabled : ButtonState::Disabled);
    }
    _tabChanged = OnTabChanged().AddListener([this](LeaderboardOverviewTab* tab) {
        if (tab) RefreshLeaderboardView(*tab);
    });
}

LeaderboardOverviewTabSystem::~LeaderboardOverviewTabSystem() = default;

// Followers and Might have a board for both groupings. The grouping is checked before the kind, so
// an invalid grouping is reported even when the kind is invalid too.
ILeaderboardModule& LeaderboardOverviewTabSystem::ResolveFromContainer(engine::Container& container,
                                                                       LeaderboardTabType tabType,
                                                                       LeaderboardGroupingType groupingType) {
    const bool world = groupingType == LeaderboardGroupingType::World;
    if (groupingType != LeaderboardGroupingType::World && groupingType != LeaderboardGroupingType::ByLeague)
        ThrowGrouping();
    switch (tabType) {
        case LeaderboardTabType::Followers:
            if (world) return container.Resolve<GlobalFollowersServerLeaderboardModule>();
            return container.Resolve<ByTierFollowersServerLeaderboardModule>();
        case LeaderboardTabType::Might:
            if (world) return container.Resolve<GlobalMightServerLeaderboardModule>();
            return container.Resolve<ByTierMightServerLeaderboardModule>();
        case LeaderboardTabType::WorldBoss:
        case LeaderboardTabType::EventRoulette:
            // WorldBoss pairs only with ByLeague and EventRoulette only with World. For WorldBoss
            // with World both sides are true, and for EventRoulette with ByLeague both are false,
            // so each is refused as a bad grouping. The two valid pairings go on to the
            // InvalidOperationException below.
            if (world == (tabType == LeaderboardTabType::WorldBoss)) ThrowGrouping();
            // The world-boss and roulette boards come with their events, which this game has not yet.
            throw engine::InvalidOperationException("The " + engine::EnumToString(tabType) +
                                                    " leaderboard is not available");
    }
    throw engine::ArgumentOutOfRangeException("Unknown leaderboard tab type (parameter tabType)");
}

// Tabs with the same kind and grouping share one module. Choosing a tab passes through here for
// the status check and again for the refresh, so UpdateState has to tolerate repeated calls in a
// row.
ILeaderboardModule& LeaderboardOverviewTabSystem::GetLeaderboardModule(const LeaderboardOverviewTab& tab) {
    const auto key = std::make_pair(tab.TabType, tab.GroupingType);
    if (auto found = _modules.find(key); found != _modules.end()) {
        found->second->UpdateState();
        return *found->second;
    }
    ILeaderboardModule& module = _resolver(tab.TabType, tab.GroupingType);
    // Reached only when the resolver has returned; if it throws, nothing is cached and the next
    // call tries again.
    _modules.emplace(key, &module);
    return module;
}

// Looks at the module's state alone and does not ask the event locks. GetLeaderboardStatus is the
// one that takes the locks into account.
bool LeaderboardOverviewTabSystem::LeaderboardActive(const LeaderboardOverviewTab& tab) {
    return GetLeaderboardModule(tab).GetState() == LeaderboardState::Active;
}

// The order decides which reason is given when several apply. The event kinds are answered from
// their locks before any module is requested, so with the default empty locks they give
// ClosedByLock and the resolver is not called for them.
LeaderboardOverviewTabSystem::LeaderboardLockType LeaderboardOverviewTabSystem::GetLeaderboardStatus(
    const LeaderboardOverviewTab& tab) {
    if (tab.TabType == LeaderboardTabType::EventRoulette) {
        if (!Answer(_locks.LimitedEventsUnlocked)) return LeaderboardLockType::ClosedByLock;
        if (Answer(_locks.IsFirstLimitedEvent)) return LeaderboardLockType::ClosedByBeingFirstEver;
    }
    if (tab.TabType == LeaderboardTabType::WorldBoss) {
        if (!Answer(_locks.WorldBossUnlocked)) return LeaderboardLockType::ClosedByLock;
        if (!Answer(_locks.WorldBossEventActive)) return LeaderboardLockType::ClosedByDate;
    }
    ILeaderboardModule& module = GetLeaderboardModule(tab);
    // Cooldown is tested before availability, so a board that is both cooling down and unavailable
    // reports ClosedByCooldown rather than the plain Closed, and the pop-up can name the remaining
    // time.
    if (module.GetTimeUntilEndOfLeaderboardCooldown() > engine::TimeSpan::Zero)
        return LeaderboardLockType::ClosedByCooldown;
    return module.IsLeaderboardAvailable() ? LeaderboardLockType::Active : LeaderboardLockType::Closed;
}

bool LeaderboardOverviewTabSystem::CanSelectTab(LeaderboardOverviewTab* tab) {
    return tab && GetLeaderboardStatus(*tab) == LeaderboardLockType::Active;
}

// Asks for the status again to find the reason for the refusal. Followers and Might tabs are
// refused without a pop-up, as is an event tab whose status is plain Closed. The second argument
// of ShowPopup fills the placeholder in the text, and is empty where none is needed.
void LeaderboardOverviewTabSystem::OnFailedToSelectTab(LeaderboardOverviewTab* tab) {
    if (!tab) return;
    const LeaderboardLockType status = GetLeaderboardStatus(*tab);
    if (tab->TabType == LeaderboardTabType::WorldBoss) {
        if (status == LeaderboardLockType::ClosedByDate) ShowPopup("WorldBoss_ChallengeAvailable", "");
        if (status == LeaderboardLockType::ClosedByLock) ShowPopup("CompleteWave", "140");
    } else if (tab->TabType == LeaderboardTabType::EventRoulette) {
        if (status == LeaderboardLockType::ClosedByCooldown)
            ShowPopup("LimitedEvents_LeaderboardsAreClosed",
                      FormatExtensions::PrettifyShort(
                          GetLeaderboardModule(*tab).GetTimeUntilEndOfLeaderboardCooldown(), false, false));
        if (status == LeaderboardLockType::ClosedByBeingFirstEver)
            ShowPopup("LimitedEvents_FirstLeaderboardsLocked", "");
        if (status == LeaderboardLockType::ClosedByLock) ShowPopup("CompleteWave", "29");
    }
}

void LeaderboardOverviewTabSystem::RefreshCurrentLeaderboardView() {
    LeaderboardOverviewTab* tab = _currentTab ? _currentTab : (Tabs().empty() ? nullptr : Tabs().front());
    if (!tab) return;
    // Sets the tabs' active flags directly, because this path does not go through tab selection
    // and its CanSelectTab check.
    for (LeaderboardOverviewTab* each : Tabs()) each->SetActive(each == tab);
    RefreshLeaderboardView(*tab);
}

// The panel must receive the module before UpdateWindow, so that it draws the new board and not
// the previous one. The module is also needed further down, where HasRewards picks the heading of
// the last column.
void LeaderboardOverviewTabSystem::RefreshLeaderboardView(LeaderboardOverviewTab& tab) {
    ILeaderboardModule& module = GetLeaderboardModule(tab);
    _leaderboardView.SetLeaderboardModule(module);
    _leaderboardView.UpdateWindow(0);
    const std::string description = Localize(DescriptionKey(tab.TabType));
    const std::string name = Localize(NameKey(tab.TabType));
    const std::string nameColumn = Localize(NameColumnKey(tab.TabType, tab.GroupingType));
    const std::string rewardsColumn = Localize(RewardsColumnKey(tab.TabType, module.HasRewards()));
    _leaderboardView.TryUpdateLeaderboardDesc(description, nameColumn, rewardsColumn);
    if (_leaderboardName) _leaderboardName->SetText(name);
    // Set only after the text keys have been found, so a kind without texts throws and leaves the
    // previous tab as the current one.
    _currentTab = &tab;
    // Reported on every refresh, so coming back to a row of tabs counts as another opening of its
    // board.
    if (_analytics) _analytics->TrackWindowOpened(AnalyticsWindowName(tab.TabType, tab.GroupingType));
}

// Before any choice it falls back to the first tab, as RefreshCurrentLeaderboardView does, so the
// info text matches the board that would be shown. A row without tabs gives an empty key.
std::string LeaderboardOverviewTabSystem::GetCurrentTabLeaderboardInfoKey() const {
    const LeaderboardOverviewTab* tab =
        _currentTab ? _currentTab : (Tabs().empty() ? nullptr : Tabs().front());
    return tab ? InfoKey(tab->TabType) : std::string();
}

void LeaderboardOverviewTabSystem::ShowPopup(const std::string& key, const std::string& value) {
    if (_showPopup) _showPopup(key, value);
}

// Without a localisation manager the key itself is shown as the text.
std::string LeaderboardOverviewTabSystem::Localize(const std::string& key) const {
    return _localization ? _localization->Localize(key) : key;
}

std::string LeaderboardOverviewTabSystem::DescriptionKey(LeaderboardTabType tabType) {
    switch (tabType) {
        case LeaderboardTabType::Followers:
            return "Leaderboard_Description";
        case LeaderboardTabType::WorldBoss:
            return "WorldBoss_Leaderboard_Description";
        case LeaderboardTabType::EventRoulette:
            return "LimitedEvent_Roulette_Leaderboard_Description";
        case LeaderboardTabType::Might:
            return "Leaderboard_MightDesc";
    }
    ThrowNoTexts(tabType);
}

std::string LeaderboardOverviewTabSystem::NameKey(LeaderboardTabType tabType) {
    switch (tabType) {
        case LeaderboardTabType::Followers:
            return "Leaderboard_Title";
        case LeaderboardTabType::WorldBoss:
            return "LevelMode_WorldBoss";
        case LeaderboardTabType::EventRoulette:
            return "LimitedEvents_RouletteRating";
        case LeaderboardTabType::Might:
            return "Leaderboard_Might";
    }
    ThrowNoTexts(tabType);
}

std::string LeaderboardOverviewTabSystem::InfoKey(LeaderboardTabType tabType) {
    switch (tabType) {
        case LeaderboardTabType::Followers:
            return "FollowersLeaderboard_InfoText";
        case LeaderboardTabType::WorldBoss:
            return "WorldBoss_InfoPopup";
        case LeaderboardTabType::EventRoulette:
            return "LimitedEvents_Roulette_Rating_Info";
        case LeaderboardTabType::Might:
            return "Leaderboard_MightInfo";
    }
    ThrowNoTexts(tabType);
}

// The event kinds have one heading whatever the grouping. For the others the grouping decides:
// Followers with World gives "Name", while Might with ByLeague gives "Leaderboard_NameMight".
std::string LeaderboardOverviewTabSystem::NameColumnKey(LeaderboardTabType tabType,
                                                        LeaderboardGroupingType groupingType) {
    if (tabType == LeaderboardTabType::WorldBoss) return "WorldBoss_LeaderboardColumn";
    if (tabType == LeaderboardTabType::EventRoulette) return "LimitedEvent_Halloween_Leaderboards_Column";
    if (tabType != LeaderboardTabType::Followers && tabType != LeaderboardTabType::Might)
        ThrowNoTexts(tabType);
    switch (groupingType) {
        case LeaderboardGroupingType::World:
            return "Name";
        case LeaderboardGroupingType::ByLeague:
            return tabType == LeaderboardTabType::Followers ? "Leaderboard_NameFollowers"
                                                            : "Leaderboard_NameMight";
    }
    throw engine::NotImplementedException("No name column for the grouping " +
                                          engine::EnumToString(groupingType));
}

// The event kinds use the reward heading even when hasRewards is false. For the other kinds a
// board without rewards shows the score heading instead: Might with false gives
// "Leaderboard_MightColumn".
std::string LeaderboardOverviewTabSystem::RewardsColumnKey(LeaderboardTabType tabType, bool hasRewards) {
    if (hasRewards || tabType == LeaderboardTabType::WorldBoss ||
        tabType == LeaderboardTabType::EventRoulette)
        return "Leaderboard_Reward";
    if (tabType == LeaderboardTabType::Followers) return "Leaderboard_Followers_Short";
    if (tabType == LeaderboardTabType::Might) return "Leaderboard_MightColumn";
    ThrowNoTexts(tabType);
}

// Might with ByLeague gives "Leaderboard_Might_ByLeague". The enum names become part of the
// analytics name, so renaming an enumerator changes what is reported.
std::string LeaderboardOverviewTabSystem::AnalyticsWindowName(LeaderboardTabType tabType,
                                                              LeaderboardGroupingType groupingType) {
    return "Leaderboard_" + engine::EnumToString(tabType) + "_" + engine::EnumToString(groupingType);
}

}  // namespace game
