#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "game/Core/App/Meta/States/IState.h"
#include "game/Core/App/Meta/States/IWithVersionState.h"

namespace game {

// The main quests' progress by quest id; a quest without an entry has progress 0 and is not claimed.
// Not change-tracked: written at every save.
class MainQuestState final : public IState, public IWithVersionState {
public:
    static constexpr std::string_view TypeName = "Meta.MainQuest.MainQuestState";

    std::int32_t Version() const override { return 1; }

    struct QuestData {
        std::int64_t Progress = 0;
        bool IsClaimed = false;

        template <class V>
        void Visit(V& v) {
            v("Progress", Progress);
            v("IsClaimed", IsClaimed);
        }
    };

    std::map<std::string, QuestData> Progress;

    template <class V>
    void Visit(V& v) {
        std::int32_t version = Version();
        v("Version", version);
        v("Progress", Progress);
    }
};

}  // namespace game
