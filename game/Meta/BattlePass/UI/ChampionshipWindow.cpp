/*
 * Runs the championship window: a row of league pages, of which one is shown, and three tabs that
 * apply to all pages at once. SetParameters is the entry point; it picks the module by play mode,
 * binds the controls once, refreshes progress and then selects a league and a tab. The current
 * league and tab are shared state: the arrows, their badges and the analytics source are worked
 * out from them. State changes of the module refresh the badges.
 */
#include "game/Meta/BattlePass/UI/ChampionshipWindow.h"

#include <algorithm>
#include <utility>

#include "engine/core/Exceptions.h"
#include "engine/scene/SceneObject.h"
#include "game/Core/App/Analytics/AnalyticsNetworkType.h"
#include "game/Core/App/Analytics/AnalyticsParameters.h"
#include "game/Core/App/Analytics/IAnalyticsProvider.h"
#include "game/Meta/BattlePass/HardChampionshipPassModule.h"
#include "game/Meta/BattlePass/MainChampionshipPassModule.h"
#include "game/Progress/Levels/Loading/LevelModeExtensions.h"

namespace game {

namespace {

// The tabs SwitchTab accepts; any other value throws there before a page or tab has changed.
constexpr ChampionshipTierTab Tabs[] = {ChampionshipTierTab::Pass, ChampionshipTierTab::Leaderboard,
                                        ChampionshipTierTab::GrowthFund};

// Serves both as the ending of the event name and as the source of a switch made inside the
// window. Going from Pass to GrowthFund tracks "open_championship_growthfund" with the source
// "battlepass".
std::string_view SourceName(ChampionshipTierTab tab) {
    switch (tab) {
        case ChampionshipTierTab::Pass:
            return "battlepass";
        case ChampionshipTierTab::Leaderboard:
            return "leaderboard";
        case ChampionshipTierTab::GrowthFund:
            return "growthfund";
    }
    return {};
}

void ShowWindowPart(const engine::Ref<engine::SceneObject>& object, bool visible) {
    if (engine::SceneObject* shown = object.Get()) shown->SetActive(visible);
}

}  // namespace

// The parameter type is written game::LevelMode because the struct has a member named LevelMode,
// which hides the enum inside its scope.
ChampionshipWindowShowData::ChampionshipWindowShowData(game::LevelMode levelMode, bool openLeaderboard,
                                                       bool openPreviousLeaderboard)
    : OpenLeaderboard(openLeaderboard),
      OpenPreviousLeaderboard(openPreviousLeaderboard),
      LevelMode(levelMode) {
    if (levelMode == game::LevelMode::Main) _templateName = "MainChampionshipWindow";
    if (levelMode == game::LevelMode::Hard) _templateName = "HardChampionshipWindow";
}

void ChampionshipWindow::Inject(MainChampionshipPassModule* main, HardChampionshipPassModule* hard,
                                IAnalyticsProvider* analytics) {
    _mainModule = main;
    _hardModule = hard;
    _analyticsProvider = analytics;
}

// Both checks throw before anything is bound or shown. BindOnce needs _module, so it runs after
// the choice, and progress is updated before the current league is read from it.
void ChampionshipWindow::SetParameters(ShowData data) {
    if (!LevelModeExtensions::IsProgressionMode(data.LevelMode))
        throw engine::ArgumentException("The championship needs a progression mode, not " +
                                        engine::EnumToString(data.LevelMode));
    _module = data.LevelMode == LevelMode::Hard ? static_cast<IChampionshipPassModule*>(_hardModule)
                                                : static_cast<IChampionshipPassModule*>(_mainModule);
    if (!_module) throw engine::InvalidOperationException("The championship window has no championship");
    BindOnce();
    _module->UpdateProgress();
    SetCurrentLeagueIndex(_module->CurrentLeagueIndex());
    if (data.OpenLeaderboard) {
        SwitchTab(ChampionshipTierTab::Leaderboard, "home");
        // Steps back from the league just selected: from league 2 to 1, while league 0 stays at 0
        // through the clamp.
        if (data.OpenPreviousLeaderboard) SetCurrentLeagueIndex(_currentLeagueIndex - 1);
    } else {
        SwitchTab(ChampionshipTierTab::Pass, "home");
    }
    UpdateTabPoi();
}

// The flag keeps a later SetParameters from adding the listeners again, which would make one tap
// on an arrow move two leagues.
void ChampionshipWindow::BindOnce() {
    if (_bound) return;
    _bound = true;
    for (const auto& close : _closeButtons)
        if (engine::Button* button = close.Get())
            button->OnClick().AddListener([this] { Close(); }).AddTo(DestroyCancellationToken());
    if (engine::Button* previous = _previousLeague.Get())
        previous->OnClick()
            .AddListener([this] { SetCurrentLeagueIndex(_currentLeagueIndex - 1); })
            .AddTo(DestroyCancellationToken());
    if (engine::Button* next = _nextLeague.Get())
        next->OnClick()
            .AddListener([this] { SetCurrentLeagueIndex(_currentLeagueIndex + 1); })
            .AddTo(DestroyCancellationToken());
    _passTab.AddListener([this] { SwitchTab(ChampionshipTierTab::Pass); });
    const bool fundActive = _module->GrowthFundFeatureActive();
    // With the growth fund feature off, the blocker covers the tab and no listener is added, so a
    // tap cannot switch to it.
    ShowWindowPart(_growthFundTab.Blocker, !fundActive);
    if (fundActive) _growthFundTab.AddListener([this] { SwitchTab(ChampionshipTierTab::GrowthFund); });
    for (const auto& league : _leagues)
        if (MainChampionshipTierView* page = league.Get()) page->Initialize(*this, *_module);
    _stateChanged.emplace(_module->StateChanged().Subscribe([this] { UpdateTabPoi(); }));
}

void ChampionshipWindow::OnShow() {}

// Hides the old page while its index is still known, then shows the new one. The index is clamped,
// so callers may pass one step too far: with 3 leagues, 3 becomes 2 and -1 becomes 0. At 2 the
// next arrow is hidden, since 2 + 1 is not below 3. Without leagues nothing happens.
void ChampionshipWindow::SetCurrentLeagueIndex(std::int32_t index) {
    const auto count = static_cast<std::int32_t>(_leagues.size());
    if (count == 0) return;
    if (_currentLeagueIndex >= 0 && _currentLeagueIndex < count)
        if (MainChampionshipTierView* page = _leagues[static_cast<std::size_t>(_currentLeagueIndex)].Get())
            page->ShowOrHideView(false);
    _currentLeagueIndex = std::clamp(index, 0, count - 1);
    if (engine::Button* previous = _previousLeague.Get())
        previous->GetObject().SetActive(_currentLeagueIndex > 0);
    if (engine::Button* next = _nextLeague.Get())
        next->GetObject().SetActive(_currentLeagueIndex + 1 < count);
    if (MainChampionshipTierView* page = _leagues[static_cast<std::size_t>(_currentLeagueIndex)].Get())
        page->ShowOrHideView(true);
    UpdateArrowsPoi();
}

void ChampionshipWindow::SwitchTab(ChampionshipTierTab tab, std::string openSource) {
    if (std::find(std::begin(Tabs), std::end(Tabs), tab) == std::end(Tabs))
        throw engine::ArgumentException("Unknown championship tab (parameter type)");
    // Has to run before _currentTab is overwritten below, since the tab being left is the source.
    if (openSource.empty()) openSource = std::string(SourceName(_currentTab));
    for (const auto& league : _leagues)
        if (MainChampionshipTierView* page = league.Get()) page->SwitchTab(tab);
    if (_analyticsProvider) {
        AnalyticsParameters parameters;
        parameters.AddCopy("source", openSource);
        _analyticsProvider->TrackEvent("open_championship_" + std::string(SourceName(tab)), parameters,
                                       AnalyticsNetworkType::Firebase);
    }
    _passTab.SetActive(tab == ChampionshipTierTab::Pass);
    _leaderBoardTab.SetActive(tab == ChampionshipTierTab::Leaderboard);
    _growthFundTab.SetActive(tab == ChampionshipTierTab::GrowthFund);
    _currentTab = tab;
    // Comes after the new tab is stored, because the arrow badges depend on the tab shown.
    UpdateArrowsPoi();
}

// Tells whether a tier has something to point out on a tab: unclaimed rewards for the pass, the
// fund's own badge state for the growth fund, and nothing for the leaderboard. A missing module,
// pass or fund counts as nothing.
bool ChampionshipWindow::LeagueCheck(ChampionshipTierTab tab, PartTier tier) const {
    switch (tab) {
        case ChampionshipTierTab::Pass: {
            ProgressBattlePassController* pass = _module ? _module->GetPass(tier) : nullptr;
            return pass && pass->HasUnclaimedRewards();
        }
        case ChampionshipTierTab::Leaderboard:
            return false;
        case ChampionshipTierTab::GrowthFund: {
            ChampionshipGrowthFundController* fund = _module ? _module->GetFund(tier) : nullptr;
            return fund && fund->PoiActive();
        }
    }
    throw engine::ArgumentException("Unknown championship tab (parameter tab)");
}

// Gathers the badge state of the leagues on either side of the shown one, for the current tab
// only. With league 1 shown and a reward waiting in league 3, only the next arrow gets a badge;
// the shown league itself is skipped.
void ChampionshipWindow::UpdateArrowsPoi() {
    bool before = false;
    bool after = false;
    for (std::size_t i = 0; i < _leagues.size(); ++i) {
        const MainChampionshipTierView* page = _leagues[i].Get();
        if (!page || static_cast<std::int32_t>(i) == _currentLeagueIndex) continue;
        const bool check = LeagueCheck(_currentTab, page->PartTier);
        (static_cast<std::int32_t>(i) < _currentLeagueIndex ? before : after) |= check;
    }
    ShowWindowPart(_previousPoi, before);
    ShowWindowPart(_nextPoi, after);
}

// Unlike the arrows, the tab badges count the shown league too, so a tab is marked when any league
// page has something on it. The arrows are refreshed as well, as the same state feeds them.
void ChampionshipWindow::UpdateTabPoi() {
    bool pass = false;
    bool fund = false;
    for (const auto& league : _leagues) {
        const MainChampionshipTierView* page = league.Get();
        if (!page) continue;
        pass = pass || LeagueCheck(ChampionshipTierTab::Pass, page->PartTier);
        fund = fund || LeagueCheck(ChampionshipTierTab::GrowthFund, page->PartTier);
    }
    _passTab.SetPoiActive(pass);
    _leaderBoardTab.SetPoiActive(false);
    _growthFundTab.SetPoiActive(fund);
    UpdateArrowsPoi();
}

void ChampionshipWindow::ShowCompleteWavePopUp(std::int32_t wave) {
    PopUpTextPanel* popUp = _completeWavePopUp.Get();
    if (!popUp) return;
    popUp->FormatText(std::to_string(wave));
    popUp->ShowPopUp();
}

// Only deactivates the object: the listeners and the module subscription stay, which is why
// BindOnce need not run again on the next opening.
void ChampionshipWindow::Close() {
    GetObject().SetActive(false);
}

}  // namespace game
