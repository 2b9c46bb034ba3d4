/*
 * Answers which quest list has something to claim and opens the window for it.
 * HasCompletedQuestsIn asks one module per kind, AnyCompletedQuests scans the kinds through it,
 * and the OpenQuestsWindow without arguments picks its list from that scan. No answer is cached
 * here, so each question goes to the modules afresh. The constructor subscribes to the claimed and
 * completed events, and Dispose ends both subscriptions.
 */
#include "game/Meta/Tasks/UI/QuestsAndAchievementsHelper.h"

#include "engine/core/Exceptions.h"
#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/Meta/DailyWeeklyQuests/DailyQuestsModule.h"
#include "game/Meta/DailyWeeklyQuests/WeeklyQuestModule.h"
#include "game/Meta/MainQuest/MainQuestModule.h"
#include "game/Meta/Tasks/TaskEvents.h"
#include "game/Meta/Tasks/UI/DailyWeeklyQuestsWindow.h"

namespace game {

QuestsAndAchievementsHelper::QuestsAndAchievementsHelper(
    DailyQuestsModule& dailyQuestsModule, WeeklyQuestModule& weeklyQuestModule,
    MainQuestModule* mainQuestModule, UiWindowsManager* ui,
    engine::ISubscriber<QuestOrAchievementClaimedEvent>& claimed,
    engine::ISubscriber<QuestOrAchievementCompletedEvent>& completed)
    : _dailyQuestsModule(dailyQuestsModule),
      _weeklyQuestModule(weeklyQuestModule),
      _mainQuestModule(mainQuestModule),
      _ui(ui) {
    // The message content is dropped: listeners of OnQuestsUpdated learn only that something
    // changed and have to ask again.
    _claimed = claimed.Subscribe([this](const QuestOrAchievementClaimedEvent&) { OnQuestsUpdated.Invoke(); });
    _completed =
        completed.Subscribe([this](const QuestOrAchievementCompletedEvent&) { OnQuestsUpdated.Invoke(); });
}

bool QuestsAndAchievementsHelper::HasCompletedQuestsIn(QuestType windowType) const {
    switch (windowType) {
        case QuestType::Daily:
            return _dailyQuestsModule.HasCompletedQuestsOrCanClaimRewards();
        case QuestType::Weekly:
            return _weeklyQuestModule.HasCompletedQuestsOrCanClaimRewards();
        case QuestType::MainQuest:
            // The main quest module is optional; without it this kind has nothing to claim.
            return _mainQuestModule && _mainQuestModule->CanClaimRewards();
        case QuestType::LimitedEvent:
        case QuestType::SevenDayEvent:
        case QuestType::MiniEvent:
            return false;
    }
    throw engine::ArgumentOutOfRangeException("windowType");
}

bool QuestsAndAchievementsHelper::HasCompletedQuestsInAnyModule() const {
    QuestType type = QuestType::Daily;
    return AnyCompletedQuests(type);
}

bool QuestsAndAchievementsHelper::AnyCompletedQuests(QuestType& windowType) const {
    // Array order is the priority: with both Weekly and MainQuest claimable, Weekly is returned.
    for (const QuestType type : _questTypes) {
        if (HasCompletedQuestsIn(type)) {
            windowType = type;
            return true;
        }
    }
    windowType = QuestType::Daily;
    return false;
}

void QuestsAndAchievementsHelper::OpenQuestsWindow(QuestType type) {
    switch (type) {
        case QuestType::Daily:
            if (_ui)
                _ui->Show<DailyWeeklyQuestsWindow>(DailyWeeklyQuestsWindow::ShowData{&_dailyQuestsModule},
                                                   true);
            return;
        case QuestType::Weekly:
            if (_ui)
                _ui->Show<DailyWeeklyQuestsWindow>(DailyWeeklyQuestsWindow::ShowData{&_weeklyQuestModule},
                                                   true);
            return;
        case QuestType::MainQuest:
            throw engine::NotImplementedException("use AchievementsPopup");
        // The live-event kinds end here too, but the scan never yields them because
        // HasCompletedQuestsIn is false for each.
        default:
            throw engine::ArgumentOutOfRangeException("type");
    }
}

void QuestsAndAchievementsHelper::OpenQuestsWindow() {
    QuestType type = QuestType::Daily;
    AnyCompletedQuests(type);
    // The main quest has no window here and the call below would throw for it, so when only the
    // main quest has a claim the daily window opens.
    if (type == QuestType::MainQuest) type = QuestType::Daily;
    OpenQuestsWindow(type);
}

void QuestsAndAchievementsHelper::Dispose() {
    _claimed.Dispose();
    _completed.Dispose();
}

}  // namespace game
