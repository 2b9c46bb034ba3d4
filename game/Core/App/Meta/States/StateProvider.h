#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/di/TypeList.h"
#include "engine/serialization/JsonOptions.h"
#include "game/Core/App/Meta/Migrations/StatesMigrator.h"
#include "game/Core/App/Meta/Serialization/StatesSerializer.h"
#include "game/Core/App/Meta/States/IStateWithChangeTracking.h"
#include "game/Core/App/Meta/States/IStateWrapper.h"
#include "game/Core/App/SaveLoad/LocalSaveProvider.h"

namespace game {

// Finds, migrates and reads the record of type T, or makes its default: the record is read once, on
// its first use, and kept for the process. T is an IState with a TypeName, which names its save file.
//
// A save file that cannot be decoded (a damaged file, one encoded on another device, or one holding
// none of the record's members) is moved aside by the save store and the record read from its other
// file, or else made by MakeDefaultState, which the next save writes: one bad file never blocks every
// later start, never takes the place of a good one, and it is kept.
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

    // Puts MakeDefaultState()'s record in place of the current one, in the same object (references to
    // the record stay valid), for a record that its users found unusable; a tracked record is marked
    // changed, so that the next save writes it.
    void ResetToDefault() {
        std::unique_ptr<T> fresh = MakeDefaultState();
        if (_state)
            *_state = std::move(*fresh);
        else
            _state = std::move(fresh);
        if constexpr (std::is_base_of_v<IStateWithChangeTracking, T>) _state->SetChanged();
    }

    std::string SerializedState() override { return Serializer.template Serialize<T>(State()); }
    void SerializeStateInto(std::string& text) override {
        Serializer.template SerializeInto<T>(State(), text);
    }

protected:
    // A new default record.
    virtual std::unique_ptr<T> MakeDefaultState() = 0;

    // The saved record when there is one, else the default.
    virtual std::unique_ptr<T> GetState() {
        if (std::unique_ptr<T> state = TryLoadState(TypeName())) return state;
        return MakeDefaultState();
    }

    // The record read from the save file named `stateName` (after the migrations of T), or null when
    // there is no such file or its file could not be decoded (and was set aside). A legacy plain file
    // is read first and replaces the encoded one only when it decodes to the record; one that does not
    // is set aside like any damaged file and the encoded one is read.
    std::unique_ptr<T> TryLoadState(std::string_view stateName) {
        if (!LocalSaveProvider.SaveExist(stateName)) return nullptr;
        if (std::optional<std::string> plain = LocalSaveProvider.LoadPlain(stateName)) {
            if (std::unique_ptr<T> state = Decode(stateName, *plain, SaveFile::Plain)) {
                try {
                    LocalSaveProvider.Save(stateName, *plain);
                } catch (const engine::IOException& error) {
                    // The plain file stays and is converted at a later start.
                    engine::Log::Warning("The save file of " + std::string(stateName) +
                                         " could not be converted: " + error.what());
                }
                return state;
            }
        }
        std::optional<std::string> text;
        try {
            text = LocalSaveProvider.Load(stateName);
        } catch (const engine::FormatException& error) {
            SetAside(stateName, SaveFile::Encoded, error);
            return nullptr;
        }
        if (!text) return nullptr;
        return Decode(stateName, *text, SaveFile::Encoded);
    }

    StatesMigrator& Migrator;
    StatesSerializer& Serializer;
    game::LocalSaveProvider& LocalSaveProvider;

private:
    using SaveFile = game::LocalSaveProvider::SaveFile;

    // The record in `text`, or null when it cannot be read (the file is then set aside). A text with
    // none of the record's members (another record's file, an emptied one) is damage too: taking the
    // members' field defaults from it would save an empty record over the player's progress.
    std::unique_ptr<T> Decode(std::string_view stateName, std::string text, SaveFile file) {
        try {
            Migrator.template ProcessMigration<T>(text);
            engine::JsonReadReport report;
            auto state = std::make_unique<T>(Serializer.template Deserialize<T>(text, &report));
            if (report.rootFields > 0 && report.rootFieldsFound == 0) {
                const std::filesystem::path kept = LocalSaveProvider.SetAsideSuspicious(stateName, file);
                engine::Log::Warning("The save file of " + std::string(stateName) +
                                     " holds none of the record's members (another record's file, or an "
                                     "emptied one?); it was moved to " +
                                     kept.filename().string());
                return nullptr;
            }
            return state;
        } catch (const engine::FormatException& error) {
            SetAside(stateName, file, error);
            return nullptr;
        }
    }

    void SetAside(std::string_view stateName, SaveFile file, const engine::FormatException& error) {
        const std::filesystem::path kept = LocalSaveProvider.SetAsideDamaged(stateName, file);
        engine::Log::Warning("The save file of " + std::string(stateName) + " could not be read (" +
                             error.what() + "); it was moved to " + kept.filename().string() +
                             " and the record starts anew");
    }

    std::string _typeName;
    std::unique_ptr<T> _state;
};

}  // namespace game
