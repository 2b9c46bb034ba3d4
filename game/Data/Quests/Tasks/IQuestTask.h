#pragma once

#include <string>

namespace game {

// A task of a list, told apart by its id.
class IQuestTask {
public:
    virtual ~IQuestTask() = default;
    virtual const std::string& Id() const = 0;
};

}  // namespace game
