#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/di/TypeList.h"
#include "game/Core/App/Meta/States/IState.h"
#include "game/Core/App/Meta/States/StateProvider.h"

namespace game {

// The running number of saves made on this installation; compared with the server copy's at sign-in.
// Not change-tracked: every save writes it.
class SavesCounterState : public IState {
public:
    static constexpr std::string_view TypeName = "Meta.Saves.SavesCounterState";

    std::int64_t SavesIterator = 0;

    template <class V>
    void Visit(V& v) {
        v("SavesIterator", SavesIterator);
    }
};

// The saves counter's provider: its default is a plain new record (0 saves).
class SavesCounterStateBuilder : public StateProvider<SavesCounterState> {
public:
    using Dependencies = engine::TypeList<StatesMigrator&, StatesSerializer&, game::LocalSaveProvider&>;
    using StateProvider<SavesCounterState>::StateProvider;

protected:
    std::unique_ptr<SavesCounterState> MakeDefaultState() override {
        return std::make_unique<SavesCounterState>();
    }
};

}  // namespace game
