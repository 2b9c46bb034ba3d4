#pragma once

#include <memory>

#include "engine/di/TypeList.h"
#include "game/Core/FSM/Runtime/Abstractions/IFSMStateResolver.h"
#include "game/Core/FSM/Runtime/Core/FSM.h"
#include "game/Core/FSM/Runtime/Core/FSMDataObject.h"
#include "game/Core/FSM/Runtime/Core/FSMEntryPointResolver.h"

namespace game {

// Builds a new machine for an owner from a graph asset through the game's resolver.
template <class T>
class FSMFactory {
public:
    using Dependencies = engine::TypeList<IFSMStateResolver<T>&>;
    explicit FSMFactory(IFSMStateResolver<T>& fsmStateResolver) : _fsmStateResolver(fsmStateResolver) {}

    // Throws what building the graph throws; no machine is made then.
    std::unique_ptr<FSM> Create(T& owner, const FSMDataObject& data) {
        return std::make_unique<FSM>(FSMEntryPointResolver<T>::Resolve(owner, data, _fsmStateResolver));
    }

private:
    IFSMStateResolver<T>& _fsmStateResolver;
};

}  // namespace game
