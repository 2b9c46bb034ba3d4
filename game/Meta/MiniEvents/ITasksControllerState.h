#pragma once

#include <map>
#include <string>

namespace game {

// A saved record whose tasks a controller keeps: one progress entry of type T per task id.
template <class T>
class ITasksControllerState {
public:
    using ProgressMap = std::map<std::string, T, std::less<>>;

    virtual ~ITasksControllerState() = default;
    virtual ProgressMap& TasksProgress() = 0;
    virtual const ProgressMap& TasksProgress() const = 0;
};

}  // namespace game
