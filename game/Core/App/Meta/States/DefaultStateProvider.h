#pragma once

#include <memory>
#include <type_traits>

#include "game/Core/App/Meta/States/IStateWithChangeTracking.h"
#include "game/Core/App/Meta/States/StateProvider.h"

namespace game {

// The provider of records whose default is a plain new record. A new tracked default is marked
// changed, so that the next save writes it.
template <class T>
class DefaultStateProvider : public StateProvider<T> {
public:
    using Dependencies = engine::TypeList<StatesMigrator&, StatesSerializer&, LocalSaveProvider&>;
    using StateProvider<T>::StateProvider;

protected:
    std::unique_ptr<T> MakeDefaultState() override {
        auto state = std::make_unique<T>();
        if constexpr (std::is_base_of_v<IStateWithChangeTracking, T>) state->SetChanged();
        return state;
    }
};

}  // namespace game
