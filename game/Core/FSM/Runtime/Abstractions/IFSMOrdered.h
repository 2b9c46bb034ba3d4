#pragma once

namespace game {

// A node offered before its siblings of lower order; nodes without it count 0.
class IFSMOrdered {
public:
    virtual ~IFSMOrdered() = default;
    virtual int Order() const = 0;
};

}  // namespace game
