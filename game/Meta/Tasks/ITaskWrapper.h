#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace game {

// The owner's view of a tracker: it counts one task into the owner's record through the owner's
// callbacks and keeps no progress of its own.
class ITaskWrapper {
public:
    using ProgressGetter = std::function<std::int64_t()>;
    using ProgressSetter = std::function<void(std::int64_t)>;
    using CompleteAction = std::function<void()>;

    virtual ~ITaskWrapper() = default;
    virtual const std::string& TaskId() const = 0;
    // Drops the tracker's subscriptions; again does nothing.
    virtual void Dispose() = 0;
};

}  // namespace game
