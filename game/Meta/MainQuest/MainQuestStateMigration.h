#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/di/TypeList.h"
#include "game/Core/App/Meta/Migrations/IMigration.h"

namespace game {

class StatesSerializer;

// The first layout of the main quest record: per quest id, the progress and the last rewarded step.
struct MainQuestStateV0 {
    struct QuestProgress {
        std::int32_t totalProgress = 0;
        std::int32_t lastRewardGetsStep = 0;

        template <class V>
        void Visit(V& v) {
            v("totalProgress", totalProgress);
            v("lastRewardGetsStep", lastRewardGetsStep);
        }
    };

    std::map<std::string, QuestProgress> progress;

    template <class V>
    void Visit(V& v) {
        v("progress", progress);
    }
};

// Upgrades a main quest record of version 0: each quest keeps its id and progress and counts as claimed
// when a reward step of it was taken.
class MainQuestStateMigration final : public IMigration {
public:
    using Interfaces = engine::TypeList<IMigration>;
    using Dependencies = engine::TypeList<StatesSerializer&>;
    explicit MainQuestStateMigration(StatesSerializer& serializer) : _serializer(serializer) {}

    std::string_view StateType() const override;
    std::int32_t FromVersion() const override { return 0; }
    std::int32_t ToVersion() const override { return 1; }
    std::string Execute(const std::string& state) override;

private:
    StatesSerializer& _serializer;
};

}  // namespace game
