/*
 * Declares the quests window as a scene component whose fields fall into three groups: settings
 * and scene references listed in Visit, pointers handed over by Inject, and state built at run
 * time such as the view pools and subscriptions. One class serves both lists; the module in the
 * show data decides which one is drawn. A showing needs SetParameters first and then OnShow, which
 * calls Setup. OnDestroy releases the subscriptions.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/ReactiveSubscription.h"
#include "engine/async/Task.h"
#include "engine/di/Injectable.h"
#include "engine/messaging/ISubscriber.h"
#include "engine/messaging/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Core/App/UI/Abstract/IUiWindow.h"
#include "game/Meta/Tasks/UI/DailyWeeklyRewardPoint.h"
#include "game/Meta/Tasks/UI/Tab.h"
#include "game/Meta/Tasks/UI/TaskElementView.h"
#include "game/Utils/Event.h"

namespace engine {
class Container;
}

namespace game {

class AdvertisementManager;
class IDailyWeeklyQuestModule;
class IProgressableData;
class QuestsAndAchievementsHelper;
class ResettableModule;
class RewardWindowHelper;
class UiWindowsManager;
struct RewardsClaimedEvent;

// The list a quests window shows.
struct DailyWeeklyQuestsWindowShowData {
    // Not owned. ClaimReward reads it again after waiting for an ad, so it has to stay valid while
    // a claim runs.
    IDailyWeeklyQuestModule* module = nullptr;
};

// The daily and weekly quests window: the list's tabs with their badges, its rows (ready to claim
// first), its points bar with the milestones, and the time until the list's reset. A claim of an
// ad-locked row waits for a watched ad; a failed ad leaves the row unclaimed.
class DailyWeeklyQuestsWindow : public engine::Component,
                                public IUiWindow<DailyWeeklyQuestsWindow, DailyWeeklyQuestsWindowShowData>,
                                public engine::Injectable<DailyWeeklyQuestsWindow> {
public:
    static constexpr std::string_view TypeName = "DailyWeeklyQuestsWindow";
    static constexpr std::string_view AdPlacement = "ClaimQuestForAd";
    using ShowData = DailyWeeklyQuestsWindowShowData;

    engine::Ref<engine::Button> crossBtn;
    engine::Ref<engine::Button> modalBlocker;
    engine::Ref<engine::Transform> tasksRoot;
    // Awake hands out the addresses of daily and weekly as one tab group, so these members must
    // stay in place from then on.
    Tab daily;
    Tab weekly;
    Tab achievements;
    engine::Ref<engine::Text> pointsCount;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> firstPointValue;
    engine::Ref<engine::Text> secondPointValue;
    engine::Ref<engine::Text> refreshTimerText;
    // A localization key, not the pattern itself: the localized text needs {0} where the time
    // goes. Without localization the pattern is "{0}" alone, which shows just the time.
    std::string refreshTimerTextFormat = "Quests_Refresh";
    engine::Ref<engine::Image> fullProgressImg;
    engine::Ref<engine::Transform> pointsRoot;
    engine::Ref<TaskElementView> taskElementViewProto;
    engine::Ref<DailyWeeklyRewardPoint> rewardPointProto;
    // Between two rows.
    float rowStep = 140.0f;

    void Inject(engine::Container& resolver, QuestsAndAchievementsHelper* helper = nullptr,
                ILocalizationManager* localization = nullptr, ResettableModule* resettableModule = nullptr,
                UiWindowsManager* windows = nullptr, RewardWindowHelper* rewardWindowHelper = nullptr,
                AdvertisementManager* advertisementManager = nullptr);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    engine::Component& WindowComponent() override { return *this; }
    void SetParameters(ShowData parameters) override;
    void OnShow() override;
    const std::string& GetAnalyticsWindowName() override;
    // Can be repeated: it reuses the views of earlier calls, and ClaimReward runs it again after a
    // claim. Does nothing without a module.
    void Setup(bool animate);
    // Hides through the windows manager, or just deactivates the object if there is none.
    void Close();
    // Leaves the window for another tab: no hide through the manager.
    void CloseTab();
    // Ends without claiming if the row or the module is null. An empty reward list skips the
    // reward window, but the list is still redrawn if the window is active.
    engine::Task<void> ClaimReward(std::shared_ptr<IProgressableData> row);
    void UpdateAllPoi();
    // "DailyQuests" or "WeeklyQuests"; ArgumentOutOfRangeException for any other list.
    std::string WindowName() const;
    std::string WindowAnalyticsName() const { return WindowName() + "Window"; }
    // The labels under the bar at 30% and 70% of the top milestone, rounded half to even in single
    // precision.
    static std::int32_t PointLabel(std::int32_t total, float share);
    // The whole pool, including views left hidden when the current list is shorter than an earlier
    // one.
    const std::vector<engine::Ref<TaskElementView>>& Rows() const { return _rows; }

    // The visitor sees the string key, which is independent of the member: renaming a member does
    // not change the key it is visited under. Injected pointers and run-time state are left out.
    template <class V>
    void Visit(V& v) {
        v("crossBtn", crossBtn);
        v("modalBlocker", modalBlocker);
        v("tasksRoot", tasksRoot);
        v("daily", daily);
        v("weekly", weekly);
        v("achievements", achievements);
        v("pointsCount", pointsCount);
        v("title", title);
        v("firstPointValue", firstPointValue);
        v("secondPointValue", secondPointValue);
        v("refreshTimerText", refreshTimerText);
        v("refreshTimerTextFormat", refreshTimerTextFormat);
        v("fullProgressImg", fullProgressImg);
        v("pointsRoot", pointsRoot);
        v("taskElementViewProto", taskElementViewProto);
        v("rewardPointProto", rewardPointProto);
        v("rowStep", rowStep);
    }

private:
    void RefreshTimer();
    void Handle(const RewardsClaimedEvent& message);

    // Backs the reference returned by GetAnalyticsWindowName; the next call overwrites it.
    std::string _analyticsName;
    engine::Container* _resolver = nullptr;
    QuestsAndAchievementsHelper* _helper = nullptr;
    ILocalizationManager* _localization = nullptr;
    ResettableModule* _resettableModule = nullptr;
    UiWindowsManager* _windows = nullptr;
    RewardWindowHelper* _rewardWindowHelper = nullptr;
    AdvertisementManager* _advertisementManager = nullptr;
    ShowData _parameters;
    std::vector<engine::Ref<TaskElementView>> _rows;
    std::vector<engine::Ref<DailyWeeklyRewardPoint>> _points;
    std::vector<engine::ReactiveSubscription> _buttons;
    Event<>::Subscription _updates;
    engine::Subscription _rewardsClaimed;
};

}  // namespace game
