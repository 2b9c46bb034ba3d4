#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "engine/platform/Device.h"
#include "engine/platform/FileBatchWriter.h"
#include "game/Core/App/Meta/States/StateTypeName.h"
#include "game/Core/App/SaveLoad/ISaveProvider.h"

namespace game {

class LastSaveTimeProvider;

// The records on the device: one file per record in the save folder, "<TypeName>.binx", holding the
// record's JSON text as UTF-8 with every byte XOR-ed with the device identifier's UTF-8 bytes (byte i
// with key byte i mod the key length); no header, no checksum. Files of the older plain form,
// "<TypeName>.bin", are read and converted, never written.
//
// Every write replaces the whole file atomically (a temporary file renamed over it), so a crash
// during a save leaves each record either as it was or as it was to become; the temporary files that
// killed processes left in the save folder are deleted when the store is made. Only the names of
// registered records are accepted (InvalidOperationException otherwise). Main thread only; a full save
// writes its files in the background (see Save).
class LocalSaveProvider : public ISaveProvider {
public:
    static constexpr std::string_view EncodedExtension = ".binx";
    static constexpr std::string_view PlainExtension = ".bin";
    // Files that could not be decoded are kept beside the saves under their name and this suffix.
    static constexpr std::string_view DamagedSuffix = ".damaged";
    // Files that decoded to none of their record's members (another record's text, an emptied file).
    static constexpr std::string_view SuspiciousSuffix = ".suspicious";
    // Which of a record's files: the encoded one or the older plain one.
    enum class SaveFile : std::uint8_t { Encoded, Plain };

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
    // The decoded text of the record's encoded file, or nothing when it has none. Throws FormatException
    // for a file holding a run of zero bytes as long as the key (damage that would decode to the key).
    std::optional<std::string> Load(std::string_view typeName);
    // The text of the record's plain file, or nothing when it has none. The caller converts it with
    // Save once it has read it: a plain file that cannot be read must not replace the encoded one.
    std::optional<std::string> LoadPlain(std::string_view typeName);
    // Whether the save folder holds the record's encoded or plain file.
    bool SaveExist(std::string_view typeName) const;
    // Whether the save folder holds any save file.
    bool SaveExist() const;

    // The full local save: every tracked record that changed (then marked unchanged) and every untracked
    // record, in the order given. The records are serialized and encoded now, on the calling thread; the
    // files are written by the file worker (one flush per file and one of the folder per save), and the
    // task resumes on the main thread once they are durable. A record whose write is still pending when
    // the next save writes it again is written once, with the newer text. A record that cannot be
    // written (its text, or its file) is logged with its name and the reason and marked changed again,
    // so that the next save retries it; the others are still written. False when a record (or the save
    // folder) could not be written. The records must outlive the task.
    engine::Task<bool> Save(std::vector<IStateWrapper*> states, std::int64_t saveNumber) override;
    // The same without a copy of the list, which must outlive the task. Once each record has been
    // saved with texts as long, a save allocates nothing on the calling thread: every record's text,
    // its bytes and its paths are kept for the next.
    engine::Task<bool> SaveRecords(std::span<IStateWrapper* const> states, std::int64_t saveNumber);
    // Whether a save's files are still being written.
    bool HasPendingWrites() const { return _writer.HasPendingWrites(); }
    // Records load lazily: nothing to do.
    engine::Task<bool> Load() override;

    // Deletes the save folder with everything in it and creates it again empty, after the pending writes.
    void ClearSaves();
    // Moves a file of a record that could not be decoded aside (same folder, DamagedSuffix and the time),
    // so that the record can start anew without losing the file. Returns the new path.
    std::filesystem::path SetAsideDamaged(std::string_view typeName, SaveFile file = SaveFile::Encoded);
    // Moves a file of a record that holds none of its members aside (SuspiciousSuffix and the time), as
    // SetAsideDamaged does. Returns the new path.
    std::filesystem::path SetAsideSuspicious(std::string_view typeName, SaveFile file);
    // How the encoded files in `saveDir` read with `deviceIdentifier` as their key: how many there are,
    // and how many decode to JSON. Reads every file; meant for the rare start whose identifier's file
    // and copy disagree.
    static engine::IdentifierFit FitOf(const std::filesystem::path& saveDir,
                                       std::string_view deviceIdentifier);
    // For a device identifier made in this run: save files already there were encoded with a lost key.
    // Says so in the log in plain words when there are any, and returns whether there were.
    bool ReportNewDeviceIdentifier() const;

    bool IsRegisteredName(std::string_view typeName) const;

private:
    void CheckRegistered(std::string_view typeName) const;
    static void LogNotSaved(std::string_view typeName, std::string_view reason);
    std::vector<std::uint8_t> Encode(std::string_view value) const;
    void EncodeInto(std::string_view value, std::vector<std::uint8_t>& bytes) const;
    std::filesystem::path PathOf(std::string_view typeName, SaveFile file) const;
    struct RecordPaths {
        std::filesystem::path encoded;
        std::filesystem::path plain;
        // The record's last text and the file write of its last save, kept for the buffers.
        std::string text;
        engine::FileWrite file;
    };
    // The two files of a registered record, made once: a full save runs often and names the same few.
    RecordPaths& PathsOf(std::string_view typeName);
    std::filesystem::path FreeNameBeside(const std::filesystem::path& file, std::string_view suffix) const;
    std::filesystem::path SetAside(std::string_view typeName, SaveFile file, std::string_view suffix);

    LastSaveTimeProvider& _lastSaveTimeProvider;
    std::vector<std::uint8_t> _key;
    std::filesystem::path _saveDir;
    std::set<std::string, std::less<>> _registeredNames;
    std::map<std::string, RecordPaths, std::less<>> _paths;
    engine::FileBatchWriter _writer;
    // The files of the save being started; the writer takes them before the save first waits.
    std::vector<engine::FileWrite*> _batch;
};

}  // namespace game
