#pragma once

#include <cstdint>
#include <string_view>

#include "game/Core/App/Definitions/DefinitionRef.h"
#include "game/Data/Locks/Lock.h"

namespace game {

class ParamModificatorBoosterData;
enum class EnemyTag : std::int32_t;

// Open once the current run has killed EnemiesCount enemies (battle only).
class ByEnemiesDefeated final : public Lock {
public:
    static constexpr std::string_view TypeName = "Data.Locks.ByEnemiesDefeated";
    std::int32_t EnemiesCount = 0;
    template <class V>
    void Visit(V& v) {
        Lock::Visit(v);
        v("EnemiesCount", EnemiesCount);
    }
};

// Open once MinRuns runs have started.
class ByMinRuns final : public Lock {
public:
    static constexpr std::string_view TypeName = "Data.Locks.ByMinRuns";
    std::int32_t MinRuns = 0;
    template <class V>
    void Visit(V& v) {
        Lock::Visit(v);
        v("MinRuns", MinRuns);
    }
};

// Open while at most MaxRuns runs have started.
class ByMaxRuns final : public Lock {
public:
    static constexpr std::string_view TypeName = "Data.Locks.ByMaxRuns";
    std::int32_t MaxRuns = 0;
    template <class V>
    void Visit(V& v) {
        Lock::Visit(v);
        v("MaxRuns", MaxRuns);
    }
};

// Open once MinRuns runs have finished.
class ByMinFinishedRuns final : public Lock {
public:
    static constexpr std::string_view TypeName = "Data.Locks.ByMinFinishedRuns";
    std::int32_t MinRuns = 0;
    template <class V>
    void Visit(V& v) {
        Lock::Visit(v);
        v("MinRuns", MinRuns);
    }
};

// Open while the speed-runs counter is exactly SpeedRuns.
class BySpeedRuns final : public Lock {
public:
    static constexpr std::string_view TypeName = "Data.Locks.BySpeedRuns";
    std::int32_t SpeedRuns = 0;
    template <class V>
    void Visit(V& v) {
        Lock::Visit(v);
        v("SpeedRuns", SpeedRuns);
    }
};

// Open while at least RequiredAmount empty spawn points of the level carry RequiredTag (battle only).
class BySpawnPointAvailability final : public Lock {
public:
    static constexpr std::string_view TypeName = "Data.Locks.BySpawnPointAvailability";
    EnemyTag RequiredTag{};
    std::int32_t RequiredAmount = 0;
    template <class V>
    void Visit(V& v) {
        Lock::Visit(v);
        v("RequiredTag", RequiredTag);
        v("RequiredAmount", RequiredAmount);
    }
};

// Open once the run's stat upgrade of Booster is at its last level (battle only).
class ByStatMaxedOutLockCondition final : public Lock {
public:
    static constexpr std::string_view TypeName = "Data.Locks.ByStatMaxedOutLockCondition";
    DefinitionRef<ParamModificatorBoosterData> Booster;
    template <class V>
    void Visit(V& v) {
        Lock::Visit(v);
        v("Booster", Booster);
    }
};

}  // namespace game
