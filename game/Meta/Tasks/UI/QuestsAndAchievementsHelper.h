#pragma once

#include <array>

#include "engine/di/TypeList.h"
#include "engine/messaging/ISubscriber.h"
#include "engine/messaging/Subscription.h"
#include "game/Meta/Tasks/UI/QuestType.h"
#include "game/Utils/Event.h"

namespace game {

class DailyQuestsModule;
class MainQuestModule;
class UiWindowsManager;
class WeeklyQuestModule;
struct QuestOrAchievementClaimedEvent;
struct QuestOrAchievementCompletedEvent;

// Whether each kind of quest list has something to claim, one notification whenever any task or step is
// completed or claimed, and the quest window of a list. A service of the meta scene.
class QuestsAndAchievementsHelper {
public:
    using Dependencies =
        engine::TypeList<DailyQuestsModule&, WeeklyQuestModule&, MainQuestModule*, UiWindowsManager*,
                         engine::ISubscriber<QuestOrAchievementClaimedEvent>&,
                         engine::ISubscriber<QuestOrAchievementCompletedEvent>&>;

    QuestsAndAchievementsHelper(DailyQuestsModule& dailyQuestsModule, WeeklyQuestModule& weeklyQuestModule,
                                MainQuestModule* mainQuestModule, UiWindowsManager* ui,
                                engine::ISubscriber<QuestOrAchievementClaimedEvent>& claimed,
                                engine::ISubscriber<QuestOrAchievementCompletedEvent>& completed);

    DailyQuestsModule& GetDailyQuestsModule() { return _dailyQuestsModule; }
    // ArgumentOutOfRangeException naming "windowType" outside the kinds. The live-event kinds, whose
    // lists this build does not hold, have nothing to claim.
    bool HasCompletedQuestsIn(QuestType windowType) const;
    bool HasCompletedQuestsInAnyModule() const;
    // The first kind, in ascending order, with something to claim; false and Daily when none has.
    bool AnyCompletedQuests(QuestType& windowType) const;
    // Shows the daily or the weekly quests window; NotImplementedException "use AchievementsPopup" for
    // the main quest, ArgumentOutOfRangeException naming "type" for the kinds without a window here.
    void OpenQuestsWindow(QuestType type);
    // The window of the first list with something to claim, else the daily one.
    void OpenQuestsWindow();
    void Dispose();

    Event<> OnQuestsUpdated;

private:
    DailyQuestsModule& _dailyQuestsModule;
    WeeklyQuestModule& _weeklyQuestModule;
    MainQuestModule* _mainQuestModule;
    UiWindowsManager* _ui;
    engine::Subscription _claimed;
    engine::Subscription _completed;
    static constexpr std::array<QuestType, 6> _questTypes{QuestType::Daily,         QuestType::Weekly,
                                                          QuestType::MainQuest,     QuestType::LimitedEvent,
                                                          QuestType::SevenDayEvent, QuestType::MiniEvent};
};

}  // namespace game
