#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "game/Core/Meta/States/StateTypeName.h"
#include "game/Core/SaveLoad/ISaveProvider.h"

namespace game {

class LastSaveTimeProvider;

// The records on the device: one file per record in the save folder, "<TypeName>.binx", holding the
// record's JSON text as UTF-8 with every byte XOR-ed with the device identifier's UTF-8 bytes (byte i
// with key byte i mod the key length); no header, no checksum. Files of the older plain form,
// "<TypeName>.bin", are read and converted, never written.
//
// Every write replaces the whole file atomically (a temporary file renamed over it), so a crash
// during a save leaves each record either as it was or as it was to become. Only the names of
// registered records are accepted (InvalidOperationException otherwise). Main thread only.
class LocalSaveProvider : public ISaveProvider {
public:
    static constexpr std::string_view EncodedExtension = ".binx";
    static constexpr std::string_view PlainExtension = ".bin";
    // Files that could not be decoded are kept beside the saves under their name and this suffix.
    static constexpr std::string_view DamagedSuffix = ".damaged";

    // Throws ArgumentException for an empty device identifier: the files could not be encoded.
    LocalSaveProvider(LastSaveTimeProvider& lastSaveTimeProvider, std::string_view deviceIdentifier,
                      std::filesystem::path saveDir, const std::vector<StateTypeName*>& registeredNames);

    std::filesystem::path SavePathFromTypeName(std::string_view typeName) const;
    std::filesystem::path SavePathFromTypeNameWithoutEncoding(std::string_view typeName) const;
    const std::filesystem::path& SaveDir() const { return _saveDir; }

    // Writes one record's text, replacing its file (and removing its plain file, after the write).
    // Throws IOException when the file cannot be written.
    void Save(std::string_view typeName, std::string_view value);
    // The same with an asynchronous file write; used for the records of the server copy.
    engine::Task<void> SaveAsync(std::string typeName, std::string value);
    // XOR with the key, in place; applying it twice gives the bytes back.
    void EncryptDecrypt(std::span<std::uint8_t> data) const;
    // The record's text (a plain file is converted first), or nothing when it has no file.
    std::optional<std::string> Load(std::string_view typeName);
    // Whether the save folder holds the record's encoded or plain file.
    bool SaveExist(std::string_view typeName) const;
    // Whether the save folder holds any save file.
    bool SaveExist() const;

    // The full local save: every tracked record that changed (then marked unchanged) and every untracked
    // record, in the order given. An error ends it; records written before stay written and accepted.
    engine::Task<bool> Save(std::vector<IStateWrapper*> states, std::int64_t saveNumber) override;
    // Records load lazily: nothing to do.
    engine::Task<bool> Load() override;

    // Deletes the save folder with everything in it and creates it again empty.
    void ClearSaves();
    // Moves the encoded file of a record that could not be decoded aside (same folder, DamagedSuffix and
    // the time), so that the record can start anew without losing the file. Returns the new path.
    std::filesystem::path SetAsideDamaged(std::string_view typeName);

    bool IsRegisteredName(std::string_view typeName) const;

private:
    void CheckRegistered(std::string_view typeName) const;
    std::vector<std::uint8_t> Encode(std::string_view value) const;

    LastSaveTimeProvider& _lastSaveTimeProvider;
    std::vector<std::uint8_t> _key;
    std::filesystem::path _saveDir;
    std::set<std::string, std::less<>> _registeredNames;
};

}  // namespace game
