#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/di/TypeList.h"
#include "game/Core/Meta/Migrations/StatesMigrator.h"
#include "game/Core/Meta/Serialization/StatesSerializer.h"
#include "game/Core/Meta/States/IStateWrapper.h"
#include "game/Core/SaveLoad/LocalSaveProvider.h"

namespace game {

// Finds, migrates and reads the record of type T, or makes its default: the record is read once, on
// its first use, and kept for the process. T is an IState with a TypeName, which names its save file.
//
// A save file that cannot be decoded (a damaged file, or one encoded on another device) is reported by
// the serializer, moved aside by the save store and replaced by the default record, which is then
// written by the next save: one bad file never blocks every later start, and it is kept.
template <class T>
class StateProvider : public IStateWrapper {
    static_assert(std::is_base_of_v<IState, T>, "a state record implements IState");

public:
    using Interfaces = engine::TypeList<IStateWrapper>;

    StateProvider(StatesMigrator& migrator, StatesSerializer& serializer,
                  LocalSaveProvider& localSaveProvider)
        : Migrator(migrator),
          Serializer(serializer),
          LocalSaveProvider(localSaveProvider),
          _typeName(T::TypeName) {
        ++CreatedWrappers;
    }
    StateProvider(const StateProvider&) = delete;
    StateProvider& operator=(const StateProvider&) = delete;

    const std::string& TypeName() const override { return _typeName; }

    // The record: loaded, migrated or made on the first read, the same object afterwards.
    T& State() override {
        if (!_state) _state = GetState();
        return *_state;
    }

    std::string SerializedState() override { return Serializer.template Serialize<T>(State()); }

protected:
    // A new default record.
    virtual std::unique_ptr<T> MakeDefaultState() = 0;

    // The saved record when there is one, else the default.
    virtual std::unique_ptr<T> GetState() {
        if (std::unique_ptr<T> state = TryLoadState(TypeName())) return state;
        return MakeDefaultState();
    }

    // The record read from the save file named `stateName` (after the migrations of T), or null when
    // there is no such file or its file could not be decoded (and was set aside).
    std::unique_ptr<T> TryLoadState(std::string_view stateName) {
        if (!LocalSaveProvider.SaveExist(stateName)) return nullptr;
        std::optional<std::string> text = LocalSaveProvider.Load(stateName);
        if (!text) return nullptr;
        try {
            Migrator.template ProcessMigration<T>(*text);
            return std::make_unique<T>(Serializer.template Deserialize<T>(*text));
        } catch (const engine::FormatException& error) {
            const std::filesystem::path kept = LocalSaveProvider.SetAsideDamaged(stateName);
            engine::Log::Warning("The save file of " + std::string(stateName) + " could not be read (" +
                                 error.what() + "); it was moved to " + kept.filename().string() +
                                 " and the record starts anew");
            return nullptr;
        }
    }

    StatesMigrator& Migrator;
    StatesSerializer& Serializer;
    game::LocalSaveProvider& LocalSaveProvider;

private:
    std::string _typeName;
    std::unique_ptr<T> _state;
};

}  // namespace game
