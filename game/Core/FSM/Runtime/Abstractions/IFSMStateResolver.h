#pragma once

#include <memory>

#include "game/Core/FSM/Runtime/Abstractions/FSMEntity.h"
#include "game/Core/FSM/Runtime/Abstractions/FSMStateData.h"

namespace game {

// Turns one node record into a new run-time node bound to `owner`; throws for a record it cannot map.
template <class T>
class IFSMStateResolver {
public:
    virtual ~IFSMStateResolver() = default;
    virtual std::unique_ptr<FSMEntity> Resolve(T& owner, const FSMStateData* data) = 0;
};

}  // namespace game
