/*
 * Fills the quests window from the module given in the show parameters and carries out claims.
 * SetParameters must come before OnShow, since Setup reads the stored module and returns at once
 * without one. Setup redraws the whole window: tab, badges, rows, milestones, bar and timer. A
 * row's claim event leads to ClaimReward, which claims through the module, shows the rewards and
 * runs Setup again. Badge updates also arrive through the helper's event, separately from Setup.
 */
#include "game/Meta/Tasks/UI/DailyWeeklyQuestsWindow.h"

#include <cmath>
#include <utility>

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/scene/RectTransform.h"
#include "game/Core/App/ResettableModule/ResettableModule.h"
#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/Data/Quests/BaseDailyWeeklyConfig.h"
#include "game/Meta/DailyWeeklyQuests/DailyQuestsModule.h"
#include "game/Meta/DailyWeeklyQuests/IDailyWeeklyQuestModule.h"
#include "game/Meta/DailyWeeklyQuests/WeeklyQuestModule.h"
#include "game/Meta/Tasks/IProgressableData.h"
#include "game/Meta/Tasks/UI/QuestsAndAchievementsHelper.h"
#include "game/Services/Advertisement/AdvertisementManager.h"
#include "game/UI/Framework/Idle/RewardWindowHelper.h"
#include "game/Utils/Extensions/FormatExtensions.h"
#include "game/Utils/Formatting/StringFormat.h"
#include "game/Utils/TransformUtils.h"

namespace game {

void DailyWeeklyQuestsWindow::Inject(engine::Container& resolver, QuestsAndAchievementsHelper* helper,
                                     ILocalizationManager* localization, ResettableModule* resettableModule,
                                     UiWindowsManager* windows, RewardWindowHelper* rewardWindowHelper,
                                     AdvertisementManager* advertisementManager) {
    // The container comes by reference and is required; the pointers after it may be null, and the
    // methods check them before use. Without localization, for example, the title shows the raw
    // key.
    _resolver = &resolver;
    _helper = helper;
    _localization = localization;
    _resettableModule = resettableModule;
    _windows = windows;
    _rewardWindowHelper = rewardWindowHelper;
    _advertisementManager = advertisementManager;
}

void DailyWeeklyQuestsWindow::Awake() {
    for (engine::Button* button : {crossBtn.Get(), modalBlocker.Get()}) {
        if (button) _buttons.push_back(button->OnClick().AddListener([this] { Close(); }));
    }
    const std::vector<Tab*> group{&daily, &weekly};
    daily.Setup(group, [this] {
        // The window is hidden before the helper opens the list: should the helper show this same
        // object again, hiding it afterwards would undo that.
        CloseTab();
        if (_helper) _helper->OpenQuestsWindow(QuestType::Daily);
    });
    weekly.Setup(group, [this] {
        CloseTab();
        if (_helper) _helper->OpenQuestsWindow(QuestType::Weekly);
    });
    if (TaskElementView* proto = taskElementViewProto.Get()) proto->GetObject().SetActive(false);
    if (DailyWeeklyRewardPoint* proto = rewardPointProto.Get()) proto->GetObject().SetActive(false);
}

void DailyWeeklyQuestsWindow::Start() {
    if (_helper) _updates = _helper->OnQuestsUpdated.Subscribe([this] { UpdateAllPoi(); });
    UpdateAllPoi();
}

void DailyWeeklyQuestsWindow::OnDestroy() {
    _updates.Dispose();
    _rewardsClaimed.Dispose();
    _buttons.clear();
}

void DailyWeeklyQuestsWindow::SetParameters(ShowData parameters) {
    _parameters = parameters;
}

void DailyWeeklyQuestsWindow::OnShow() {
    Setup(false);
}

const std::string& DailyWeeklyQuestsWindow::GetAnalyticsWindowName() {
    // The name is stored in a member because the method returns a reference, and a local string
    // would be gone on return. The daily list gives "DailyQuestsWindow"; with no module the type
    // name is used.
    _analyticsName = _parameters.module ? WindowAnalyticsName() : std::string(TypeName);
    return _analyticsName;
}

std::string DailyWeeklyQuestsWindow::WindowName() const {
    if (dynamic_cast<DailyQuestsModule*>(_parameters.module)) return "DailyQuests";
    if (dynamic_cast<WeeklyQuestModule*>(_parameters.module)) return "WeeklyQuests";
    throw engine::ArgumentOutOfRangeException("module");
}

std::int32_t DailyWeeklyQuestsWindow::PointLabel(std::int32_t total, float share) {
    // With a total of 15, a share of 0.3 gives 4.5 and so the even 4, and a share of 0.7 gives
    // 10.5 and so 10, under the default rounding mode.
    const float value = static_cast<float>(total) * share;
    return static_cast<std::int32_t>(std::nearbyint(value));
}

void DailyWeeklyQuestsWindow::UpdateAllPoi() {
    if (!_helper) return;
    daily.UpdatePoi(_helper->HasCompletedQuestsIn(QuestType::Daily));
    weekly.UpdatePoi(_helper->HasCompletedQuestsIn(QuestType::Weekly));
    achievements.UpdatePoi(_helper->HasCompletedQuestsIn(QuestType::MainQuest));
}

void DailyWeeklyQuestsWindow::Setup(bool animate) {
    IDailyWeeklyQuestModule* module = _parameters.module;
    if (!module) return;
    // A module that is not the daily one selects the weekly tab here; WindowName further down
    // throws if it is neither.
    const bool isDaily = dynamic_cast<DailyQuestsModule*>(module) != nullptr;
    (isDaily ? daily : weekly).SetActiveAndDeactivateOtherTabs();
    UpdateAllPoi();

    // Views are reused between calls. Hiding them all first means that after a list of five rows a
    // list of three shows three, with two left hidden.
    for (auto& row : _rows) {
        if (TaskElementView* view = row.Get()) view->GetObject().SetActive(false);
    }
    for (auto& point : _points) {
        if (DailyWeeklyRewardPoint* view = point.Get()) view->GetObject().SetActive(false);
    }

    std::int32_t index = 0;
    if (TaskElementView* proto = taskElementViewProto.Get(); proto && tasksRoot) {
        for (const std::shared_ptr<IProgressableData>& row : module->GetCurrentQuests()) {
            // The loop body never increments index; the helper call below moves it on, so i keeps
            // this row's own number for its name and position. With the default step, row 2 sits
            // at -280.
            const std::int32_t i = index;
            TaskElementView& view =
                TransformUtils::GetOrCreateViewInChildren(*tasksRoot, *proto, _rows, index, _resolver);
            view.GetObject().SetName("Row" + std::to_string(i));
            view.GetObject().SetActive(true);
            if (auto* rect = view.GetObject().GetRectTransform())
                rect->SetAnchoredPosition(engine::Vector2(0.0f, -rowStep * static_cast<float>(i)));
            // The row's event stores this handler, so a shared pointer captured here would make
            // the row keep itself alive. The state is checked when the event fires, not when the
            // row is drawn, so a row claimed in the meantime is ignored.
            row->OnClaim().Add([this, weak = std::weak_ptr<IProgressableData>(row)] {
                if (auto claimed = weak.lock(); claimed && !claimed->IsClaimed() && claimed->IsCompleted())
                    ClaimReward(claimed).Forget();
            });
            view.Setup(row);
        }
    }

    const auto [current, total] = module->TotalProgress();
    index = 0;
    if (DailyWeeklyRewardPoint* proto = rewardPointProto.Get(); proto && pointsRoot && module->Config()) {
        for (const DailyWeeklyQuestsRewardData& milestone : module->Config()->Rewards()) {
            DailyWeeklyRewardPoint& point =
                TransformUtils::GetOrCreateViewInChildren(*pointsRoot, *proto, _points, index, _resolver);
            point.GetObject().SetName("Point" + std::to_string(milestone.points));
            point.Setup(milestone.points, total, *module);
        }
    }

    const std::string name = WindowName();
    if (engine::Text* text = title.Get()) text->SetText(_localization ? _localization->Localize(name) : name);
    if (engine::Text* text = pointsCount.Get()) text->SetText(std::to_string(current));
    // 30 points of 100 fill 0.3 of the bar and 120 of 100 are capped at a full one; a total of 0
    // gives an empty bar instead of a division by zero.
    if (engine::Image* fill = fullProgressImg.Get())
        fill->SetFillAmount(
            total > 0 ? std::min(1.0f, static_cast<float>(current) / static_cast<float>(total)) : 0.0f);
    (void)animate;
    RefreshTimer();
    if (engine::Text* text = firstPointValue.Get())
        text->SetText(StringFormat::Format("{0}", {FormatArg(PointLabel(total, 0.3f))}));
    if (engine::Text* text = secondPointValue.Get())
        text->SetText(StringFormat::Format("{0}", {FormatArg(PointLabel(total, 0.7f))}));
}

void DailyWeeklyQuestsWindow::RefreshTimer() {
    engine::Text* text = refreshTimerText.Get();
    if (!text || !_resettableModule || !_parameters.module) return;
    // The quest interface is not itself known to be resettable, so this casts across to another
    // base of the same object. A null result leaves the old text in place.
    const auto* resettable = dynamic_cast<const IResettable*>(_parameters.module);
    if (!resettable) return;
    const std::string time =
        FormatExtensions::PrettifyShort(_resettableModule->GetTimeUntilReset(*resettable), true, false);
    const std::string format = _localization ? _localization->Localize(refreshTimerTextFormat) : "{0}";
    text->SetText(StringFormat::Format(format, {FormatArg(time)}));
}

void DailyWeeklyQuestsWindow::Close() {
    if (_windows) {
        _windows->Hide(this);
    } else {
        GetObject().SetActive(false);
    }
}

void DailyWeeklyQuestsWindow::CloseTab() {
    GetObject().SetActive(false);
}

// The row is taken by value so that the coroutine holds a share of it while it waits for the ad
// and the reward window.
engine::Task<void> DailyWeeklyQuestsWindow::ClaimReward(std::shared_ptr<IProgressableData> row) {
    if (!row || !_parameters.module) co_return;
    if (row->LockedByAd()) {
        const bool watched =
            _advertisementManager && co_await _advertisementManager->ShowAD(std::string(AdPlacement), false);
        if (!watched) co_return;
    }
    std::vector<AppliedRewardData> rewards;
    _parameters.module->Claim(row->Id(), rewards);
    if (!rewards.empty() && _rewardWindowHelper)
        co_await _rewardWindowHelper->DisplayRewards(std::move(rewards), DestroyCancellationToken());
    // The window may have been hidden during the waits; it is then not redrawn here, and the next
    // OnShow fills it.
    if (GetObject().ActiveInHierarchy()) Setup(true);
}

}  // namespace game
