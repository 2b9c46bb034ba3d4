#pragma once

namespace game {

// A task kind that may take its starting progress from a count the game already keeps, when its tracker
// is made.
class ICheckTaskProgressUponCreate {
public:
    virtual ~ICheckTaskProgressUponCreate() = default;
    virtual bool CheckProgressUponCreate() const = 0;
};

}  // namespace game
