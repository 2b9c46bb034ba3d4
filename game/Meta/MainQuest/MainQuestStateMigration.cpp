/*
 * Turns a version 0 main quest record, given as text, into the current layout by way of the old
 * struct.
 */
#include "game/Meta/MainQuest/MainQuestStateMigration.h"

#include "game/Core/App/Meta/Serialization/StatesSerializer.h"
#include "game/Meta/MainQuest/MainQuestState.h"

namespace game {

std::string_view MainQuestStateMigration::StateType() const {
    return MainQuestState::TypeName;
}

std::string MainQuestStateMigration::Execute(const std::string& state) {
    const MainQuestStateV0 old = _serializer.DeserializeIgnoreType<MainQuestStateV0>(state);
    MainQuestState current;
    // A totalProgress of 7 with lastRewardGetsStep 1 becomes Progress 7, claimed; with step 0 it
    // stays unclaimed.
    for (const auto& [id, quest] : old.progress)
        current.Progress[id] = MainQuestState::QuestData{quest.totalProgress, quest.lastRewardGetsStep > 0};
    return _serializer.Serialize(current);
}

}  // namespace game
