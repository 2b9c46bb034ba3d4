#pragma once

#include <cstdint>

namespace game {

// The saved progress of one step of a multi-step task, kept in the owner's record.
struct ProgressiveTaskState {
    std::int64_t Progress = 0;
    bool IsClaimed = false;
    std::int32_t StepIndex = 0;
    bool IsCompleted = false;

    template <class V>
    void Visit(V& v) {
        v("Progress", Progress);
        v("IsClaimed", IsClaimed);
        v("StepIndex", StepIndex);
        v("IsCompleted", IsCompleted);
    }
};

}  // namespace game
