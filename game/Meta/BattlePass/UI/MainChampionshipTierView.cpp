/*
 * Builds and refreshes the list of wave rows of one league from the active steps of its pass.
 * Initialize has to come first, since SetUp does nothing without a module to take the pass from.
 * After that SetUp runs whenever the page is shown and on each state change while it is active,
 * reusing the rows it made before. Taps on locked levels travel from the row through a callback to
 * the window's pop-up.
 */
#include "game/Meta/BattlePass/UI/MainChampionshipTierView.h"

#include "engine/di_scene/SceneInjection.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "game/Meta/BattlePass/BaseChampionshipPassModule.h"
#include "game/Meta/BattlePass/UI/ChampionshipWindow.h"

namespace game {

void MainChampionshipTierView::Initialize(ChampionshipWindow& window, IChampionshipPassModule& module) {
    _championshipWindow = &window;
    _championshipPassModule = &module;
    if (MainChampionshipPassLevel* prototype = _prototype.Get()) prototype->GetObject().SetActive(false);
    // Subscribes once, so repeated calls do not make one change refresh the page several times.
    // The handler captures this page, which is why OnDestroy drops the subscription.
    if (!_stateChanged)
        _stateChanged.emplace(module.StateChanged().Subscribe([this] {
            if (GetObject().ActiveSelf()) SetUp();
        }));
}

void MainChampionshipTierView::ShowOrHideView(bool visible) {
    // Hidden pages skip state changes, so the content is brought up to date before the page
    // appears.
    if (visible) SetUp();
    GetObject().SetActive(visible);
}

void MainChampionshipTierView::SetUp() {
    ProgressBattlePassController* pass =
        _championshipPassModule ? _championshipPassModule->GetPass(PartTier) : nullptr;
    MainChampionshipPassLevel* prototype = _prototype.Get();
    engine::Transform* holder = _rowsHolder.Get();
    if (!pass || !prototype || !holder) return;
    const std::vector<BattlePassStepItem>& items = pass->GetActiveSteps();
    const std::int32_t lastOpened = pass->GetIndexOfLastOpenedLevel(items);
    // Rows are a pool that only grows: with 10 rows and 12 steps two are added, with 8 steps the
    // last two are switched off below.
    for (std::size_t i = _rows.size(); i < items.size(); ++i) {
        MainChampionshipPassLevel& row = _resolver
                                             ? engine::Instantiate(*_resolver, *prototype, holder, false)
                                             : engine::Instantiate(*prototype, holder, false);
        row.GetObject().SetName("Wave" + std::to_string(items[i].first->Level()));
        _rows.emplace_back(&row);
    }
    _rowWaves.clear();
    for (std::size_t i = 0; i < _rows.size(); ++i) {
        MainChampionshipPassLevel* row = _rows[i].Get();
        if (!row) continue;
        row->GetObject().SetActive(i < items.size());
        if (i >= items.size()) continue;
        _rowWaves.push_back(items[i].first->Level());
        // Rows stack down from the holder's top, the highest wave first.
        if (engine::RectTransform* rect = row->GetObject().GetRectTransform()) {
            // The half step puts a row's anchor in the middle of its slot: a row 100 high takes
            // 104 with the spacing, so row 0 sits at -52 and row 1 at -156.
            const float height = rect->SizeDelta().y + RowSpacing;
            rect->SetAnchoredPosition({rect->AnchoredPosition().x, -height * (static_cast<float>(i) + 0.5f)});
        }
        row->UpdateContent(
            items[i], static_cast<std::int32_t>(i), lastOpened, *pass,
            [this](std::int32_t wave) {
                if (_championshipWindow) _championshipWindow->ShowCompleteWavePopUp(wave);
            },
            [] {});
        // The index is left as it was when no row has a gamepad, so the bubble code below asks the
        // row again before it shows.
        if (row->HasGamepad()) _gamepadLevelIndex = static_cast<std::int32_t>(i);
    }
    if (engine::SceneObject* completed = _completed.Get())
        completed->SetActive(!items.empty() && items.front().second && items.front().second->isLevelUnlocked);
    if (engine::Button* bubble = _gamepadBubble.Get()) {
        const MainChampionshipPassLevel* gamepad =
            _gamepadLevelIndex < static_cast<std::int32_t>(_rows.size())
                ? _rows[static_cast<std::size_t>(_gamepadLevelIndex)].Get()
                : nullptr;
        bubble->GetObject().SetActive(gamepad && gamepad->HasGamepad() && !gamepad->GamepadClaimed());
    }
}

MainChampionshipPassLevel* MainChampionshipTierView::RowOf(std::int32_t wave) const {
    for (std::size_t i = 0; i < _rowWaves.size() && i < _rows.size(); ++i)
        if (_rowWaves[i] == wave) return _rows[i].Get();
    return nullptr;
}

// Steps run from the highest wave down, so the first open one found is the highest open level: for
// waves 30, 20 and 10 with 20 and 10 open the result is 1. With none open it is 3, one past the
// last step, so the result must be checked before it is used as an index.
std::int32_t MainChampionshipTierView::CalculateIndex(const std::vector<BattlePassStepItem>& items) const {
    ProgressBattlePassController* pass =
        _championshipPassModule ? _championshipPassModule->GetPass(PartTier) : nullptr;
    if (PartTier == game::PartTier::Tier1 && pass) {
        const ProgressBattlePassStep* step = nullptr;
        BattlePassLevelRewardData* record = nullptr;
        if (pass->CanClaim(TutorialWave, BattlePassType::Free, step, record)) {
            for (std::size_t i = 0; i < items.size(); ++i)
                if (items[i].first->Level() == TutorialWave) return static_cast<std::int32_t>(i);
        }
    }
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].second && items[i].second->isLevelUnlocked) return static_cast<std::int32_t>(i);
    return static_cast<std::int32_t>(items.size());
}

void MainChampionshipTierView::SwitchTab(ChampionshipTierTab tab) {
    // The leaderboard is no content of this page, so the pass and fund objects keep their current
    // state.
    if (tab == ChampionshipTierTab::Leaderboard) return;
    if (engine::SceneObject* pass = _pass.Get()) pass->SetActive(tab == ChampionshipTierTab::Pass);
    if (engine::SceneObject* fund = _fund.Get()) fund->SetActive(tab == ChampionshipTierTab::GrowthFund);
    if (engine::SceneObject* decor = _backDecor.Get()) decor->SetActive(tab == ChampionshipTierTab::Pass);
}

}  // namespace game
