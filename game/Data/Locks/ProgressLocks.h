#pragma once

#include <cstdint>
#include <string_view>

#include "game/Data/Locks/Lock.h"

namespace game {

// Open once tutorial tutorNumber has reached tutorStep (no saved step counts as 0).
class ByTutorCompletedLock final : public Lock {
public:
    static constexpr std::string_view TypeName = "Data.Locks.ByTutorCompletedLock";
    std::int32_t tutorNumber = 0;
    std::int32_t tutorStep = 0;
    template <class V>
    void Visit(V& v) {
        Lock::Visit(v);
        v("tutorNumber", tutorNumber);
        v("tutorStep", tutorStep);
    }
};

// Open once main chapter number Chapter (from 1) is complete.
class ByCompletedChaptersLock final : public Lock {
public:
    static constexpr std::string_view TypeName = "Data.Locks.ByCompletedChaptersLock";
    std::int32_t Chapter = 0;
    template <class V>
    void Visit(V& v) {
        Lock::Visit(v);
        v("Chapter", Chapter);
    }
};

}  // namespace game
