/*
 * Keeps each state record in a file of its own, as text XORed with the bytes of the device
 * identifier. Batch saves run through SaveRecords, which skips unchanged records, encodes the
 * others into kept buffers and hands them to one writer; a tracked record whose write fails is
 * marked changed again, so the next batch retries it. Single records go through Save or SaveAsync
 * and come back through Load, or through LoadPlain for an unencoded file. The names registered at
 * construction limit which records may be used, since a name becomes part of a path.
 */
#include "game/Core/App/SaveLoad/LocalSaveProvider.h"

#include <bit>

#include <nlohmann/json.hpp>

#include "engine/core/Clock.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Directory.h"
#include "engine/platform/File.h"
#include "game/Core/App/Meta/States/IStateWithChangeTracking.h"
#include "game/Core/App/SaveLoad/LastSaveTimeProvider.h"

namespace game {

namespace {

// A file that was set aside does not match: its name ends in a suffix and a time stamp, so its
// last extension is a different one.
bool IsSaveFile(const std::filesystem::path& path) {
    const std::string extension = path.extension().string();
    return extension == LocalSaveProvider::EncodedExtension || extension == LocalSaveProvider::PlainExtension;
}

}  // namespace

LocalSaveProvider::LocalSaveProvider(LastSaveTimeProvider& lastSaveTimeProvider,
                                     std::string_view deviceIdentifier, std::filesystem::path saveDir,
                                     const std::vector<StateTypeName*>& registeredNames)
    : _lastSaveTimeProvider(lastSaveTimeProvider),
      _key(deviceIdentifier.begin(), deviceIdentifier.end()),
      _saveDir(std::move(saveDir)) {
    // EncryptDecrypt reads `_key[0]` without testing the length, so an empty key must stop here,
    // before the save directory is touched.
    if (_key.empty()) {
        throw engine::ArgumentException("The device identifier is empty, so save files cannot be encoded");
    }
    for (const StateTypeName* name : registeredNames) _registeredNames.insert(name->Name);
    // Writes that a killed process left half done: nothing is writing here before the store exists.
    engine::Directory::DeleteTemporaryFiles(_saveDir);
}

std::filesystem::path LocalSaveProvider::SavePathFromTypeName(std::string_view typeName) const {
    return _saveDir / (std::string(typeName) + std::string(EncodedExtension));
}

std::filesystem::path LocalSaveProvider::SavePathFromTypeNameWithoutEncoding(
    std::string_view typeName) const {
    return _saveDir / (std::string(typeName) + std::string(PlainExtension));
}

// Builds a record's paths on first use and keeps them with its text and byte buffers for later
// saves. SaveRecords holds pointers to `file` while it asks for further records, so `_paths` must
// not move its elements as it grows.
LocalSaveProvider::RecordPaths& LocalSaveProvider::PathsOf(std::string_view typeName) {
    auto found = _paths.find(typeName);
    if (found == _paths.end()) {
        RecordPaths paths;
        paths.encoded = SavePathFromTypeName(typeName);
        paths.plain = SavePathFromTypeNameWithoutEncoding(typeName);
        paths.file.path = paths.encoded;
        // SaveRecords deletes no plain file itself; the path travels to the writer with the file.
        paths.file.replaces = paths.plain;
        found = _paths.emplace(std::string(typeName), std::move(paths)).first;
    }
    return found->second;
}

bool LocalSaveProvider::IsRegisteredName(std::string_view typeName) const {
    return _registeredNames.find(typeName) != _registeredNames.end();
}

// Guards the operations that take a type name from outside. The path builders and PathsOf do not
// check, so a new caller of theirs must do it first.
void LocalSaveProvider::CheckRegistered(std::string_view typeName) const {
    if (!IsRegisteredName(typeName)) {
        throw engine::InvalidOperationException("\"" + std::string(typeName) +
                                                "\" is not the type name of a registered state record");
    }
}

std::vector<std::uint8_t> LocalSaveProvider::Encode(std::string_view value) const {
    std::vector<std::uint8_t> bytes;
    EncodeInto(value, bytes);
    return bytes;
}

void LocalSaveProvider::EncodeInto(std::string_view value, std::vector<std::uint8_t>& bytes) const {
    // A record's text grows a few characters at a time (its counts gain digits): the kept bytes take room
    // to the next power of two, instead of the exact length at every longer save. The writer trades them
    // with the bytes of the record's last write, which have room of the same kind.
    if (value.size() > bytes.capacity()) bytes.reserve(std::bit_ceil(value.size()));
    bytes.assign(value.begin(), value.end());
    EncryptDecrypt(bytes);
}

void LocalSaveProvider::Save(std::string_view typeName, std::string_view value) {
    CheckRegistered(typeName);
    engine::File::WriteAllBytes(SavePathFromTypeName(typeName), Encode(value));
    // The plain file goes only once its replacement is safely written.
    engine::File::Delete(SavePathFromTypeNameWithoutEncoding(typeName));
    // Only in the editor does a local save move the last save time; elsewhere this class leaves it
    // alone.
    if (engine::Application::IsEditor()) _lastSaveTimeProvider.UpdateLastSaveTime();
}

// Both strings are taken by value because the coroutine may outlive the caller's text, and
// `typeName` is needed again after the wait. When the write throws, the plain file stays.
engine::Task<void> LocalSaveProvider::SaveAsync(std::string typeName, std::string value) {
    CheckRegistered(typeName);
    co_await engine::File::WriteAllBytesAsync(SavePathFromTypeName(typeName), Encode(value));
    engine::File::Delete(SavePathFromTypeNameWithoutEncoding(typeName));
    if (engine::Application::IsEditor()) _lastSaveTimeProvider.UpdateLastSaveTime();
}

// XOR undoes itself, so one method serves both ways: 0x7B with key byte 0x41 gives 0x3A, and 0x3A
// with 0x41 gives 0x7B again. The key starts over when the data is longer.
void LocalSaveProvider::EncryptDecrypt(std::span<std::uint8_t> data) const {
    const std::size_t keyLength = _key.size();
    std::size_t k = 0;
    for (std::uint8_t& byte : data) {
        byte ^= _key[k];
        if (++k == keyLength) k = 0;
    }
}

// Gives nothing when the encoded file is absent, even if a plain one exists; the caller has to ask
// LoadPlain for that.
std::optional<std::string> LocalSaveProvider::Load(std::string_view typeName) {
    CheckRegistered(typeName);
    const std::filesystem::path path = SavePathFromTypeName(typeName);
    if (!engine::File::Exists(path)) return std::nullopt;
    std::vector<std::uint8_t> bytes = engine::File::ReadAllBytes(path);
    // No record's text holds the key (records never store the device identifier), so a zero run that
    // long is damage, and its decoded text would show the key.
    std::size_t run = 0;
    // Runs on the bytes before decoding, as a zero appears where text and key agree. With a key of
    // 4, the bytes 0 0 5 0 0 0 0 count 1, 2, 0, 1, 2, 3, 4 and the last one throws.
    for (const std::uint8_t byte : bytes) {
        run = byte == 0 ? run + 1 : 0;
        if (run >= _key.size()) {
            throw engine::FormatException("The save file " + path.filename().string() +
                                          " holds a run of zero bytes: it was damaged");
        }
    }
    EncryptDecrypt(bytes);
    return std::string(bytes.begin(), bytes.end());
}

std::optional<std::string> LocalSaveProvider::LoadPlain(std::string_view typeName) {
    CheckRegistered(typeName);
    const std::filesystem::path plain = SavePathFromTypeNameWithoutEncoding(typeName);
    if (!engine::File::Exists(plain)) return std::nullopt;
    return engine::File::ReadAllText(plain);
}

bool LocalSaveProvider::SaveExist(std::string_view typeName) const {
    CheckRegistered(typeName);
    return engine::Directory::Exists(_saveDir) &&
           (engine::File::Exists(SavePathFromTypeName(typeName)) ||
            engine::File::Exists(SavePathFromTypeNameWithoutEncoding(typeName)));
}

// Looks at extensions only, so a file of a record that is no longer registered counts too.
bool LocalSaveProvider::SaveExist() const {
    if (!engine::Directory::Exists(_saveDir)) return false;
    for (const std::filesystem::path& file : engine::Directory::GetFiles(_saveDir)) {
        if (IsSaveFile(file)) return true;
    }
    return false;
}

engine::Task<bool> LocalSaveProvider::Save(std::vector<IStateWrapper*> states, std::int64_t saveNumber) {
    // `states` lives in this coroutine's frame until the wait ends, which keeps the span given to
    // SaveRecords valid.
    engine::Task<bool> saving = SaveRecords(states, saveNumber);
    co_return co_await std::move(saving);
}

engine::Task<bool> LocalSaveProvider::SaveRecords(std::span<IStateWrapper* const> states,
                                                  std::int64_t saveNumber) {
    // Without the directory no record is touched, so changed ones remain changed for a later save.
    try {
        engine::Directory::CreateDirectory(_saveDir);
    } catch (const engine::IOException& error) {
        engine::Log::Error("Save " + std::to_string(saveNumber) + " wrote nothing: " + error.what());
        co_return false;
    }
    bool allWritten = true;
    _batch.clear();
    for (IStateWrapper* wrapper : states) {
        // Null for a record that does not track changes; such a record is written at each save.
        auto* tracked = dynamic_cast<IStateWithChangeTracking*>(&wrapper->State());
        if (tracked && !tracked->IsChanged()) continue;
        // One record that cannot be written (its text, or its file) must not cost the others theirs.
        try {
            // Checked inside the try, so an unregistered name fails that record alone and makes
            // the result false.
            CheckRegistered(wrapper->TypeName());
            RecordPaths& paths = PathsOf(wrapper->TypeName());
            wrapper->SerializeStateInto(paths.text);
            EncodeInto(paths.text, paths.file.bytes);
            _batch.push_back(&paths.file);
            // Accepted now: a change made while the file is written belongs to the next save.
            if (tracked) tracked->AcceptChanges();
        } catch (const std::exception& error) {
            allWritten = false;
            LogNotSaved(wrapper->TypeName(), error.what());
        }
    }
    // Counted before the wait, since a save that starts meanwhile clears `_batch`.
    const std::size_t written = _batch.size();
    // The writer takes the files before it first waits: the next save may fill them again.
    engine::Task<std::vector<engine::FileWriteFailure>> writing = _writer.WriteKept(_batch);
    const std::vector<engine::FileWriteFailure> failures = co_await std::move(writing);
    for (const engine::FileWriteFailure& failure : failures) {
        allWritten = false;
        // A failure carries only a path, so its record is found by comparing paths. Unregistered
        // records never reached the batch and are passed over before PathsOf would make an entry
        // for them.
        for (IStateWrapper* wrapper : states) {
            if (!IsRegisteredName(wrapper->TypeName()) ||
                PathsOf(wrapper->TypeName()).encoded != failure.path)
                continue;
            if (auto* tracked = dynamic_cast<IStateWithChangeTracking*>(&wrapper->State()))
                tracked->SetChanged();
            LogNotSaved(wrapper->TypeName(), failure.reason);
        }
    }
    // True when at least one file was written: with 3 files, 2 failures pass and 3 do not, and an
    // empty batch gives 0 < 0, which leaves the time as it was.
    if (engine::Application::IsEditor() && failures.size() < written)
        _lastSaveTimeProvider.UpdateLastSaveTime();
    co_return allWritten;
}

// The promise in the message rests on SaveRecords: a record that fails before its changes are
// accepted is still changed, and one whose file fails is marked again.
void LocalSaveProvider::LogNotSaved(std::string_view typeName, std::string_view reason) {
    engine::Log::Error("The record " + std::string(typeName) + " was not saved (" + std::string(reason) +
                       "); it stays changed and the next save writes it");
}

// Reads nothing; the text of a record is fetched by name through the other Load.
engine::Task<bool> LocalSaveProvider::Load() {
    co_return true;
}

void LocalSaveProvider::ClearSaves() {
    // A write still pending would bring a cleared record back.
    if (_writer.HasPendingWrites()) engine::File::WaitForAsyncOperations();
    // The deletion is recursive, so files set aside in this directory go as well.
    engine::Directory::Delete(_saveDir, true);
    engine::Directory::CreateDirectory(_saveDir);
}

std::filesystem::path LocalSaveProvider::PathOf(std::string_view typeName, SaveFile file) const {
    return file == SaveFile::Encoded ? SavePathFromTypeName(typeName)
                                     : SavePathFromTypeNameWithoutEncoding(typeName);
}

// Adds the suffix and the UTC time to the full file name. The time counts whole seconds, so a
// second file within the same second gets "-2" and a third "-3".
std::filesystem::path LocalSaveProvider::FreeNameBeside(const std::filesystem::path& file,
                                                        std::string_view suffix) const {
    const std::string stem = file.filename().string() + std::string(suffix) + "-" +
                             engine::Clock::UtcNow().ToString("yyyyMMddTHHmmssZ");
    std::filesystem::path target = _saveDir / stem;
    for (int n = 2; engine::File::Exists(target); ++n) target = _saveDir / (stem + "-" + std::to_string(n));
    return target;
}

// Moves the file instead of deleting it, so its content is kept while later loads under the old
// path find nothing. The result is the new path.
std::filesystem::path LocalSaveProvider::SetAside(std::string_view typeName, SaveFile file,
                                                  std::string_view suffix) {
    CheckRegistered(typeName);
    const std::filesystem::path path = PathOf(typeName, file);
    const std::filesystem::path target = FreeNameBeside(path, suffix);
    engine::File::Move(path, target);
    return target;
}

std::filesystem::path LocalSaveProvider::SetAsideDamaged(std::string_view typeName, SaveFile file) {
    return SetAside(typeName, file, DamagedSuffix);
}

std::filesystem::path LocalSaveProvider::SetAsideSuspicious(std::string_view typeName, SaveFile file) {
    return SetAside(typeName, file, SuspiciousSuffix);
}

// Counts the encoded files and how many of them an identifier turns into valid JSON, without
// needing a provider. Of 5 files, one unreadable on disk and 4 that decode, it reports 5 records
// and 4 readable. An empty identifier or a missing directory leaves the result at its defaults.
engine::IdentifierFit LocalSaveProvider::FitOf(const std::filesystem::path& saveDir,
                                               std::string_view deviceIdentifier) {
    engine::IdentifierFit fit;
    if (deviceIdentifier.empty() || !engine::Directory::Exists(saveDir)) return fit;
    for (const std::filesystem::path& file : engine::Directory::GetFiles(saveDir)) {
        if (file.extension().string() != EncodedExtension) continue;
        ++fit.records;
        std::string text;
        try {
            text = engine::File::ReadAllText(file);
        } catch (const engine::IOException&) {
            continue;
        }
        // The same XOR as EncryptDecrypt, which needs an instance; a change to the encoding must
        // be made in both.
        for (std::size_t i = 0; i < text.size(); ++i)
            text[i] = static_cast<char>(text[i] ^ deviceIdentifier[i % deviceIdentifier.size()]);
        if (nlohmann::json::accept(text)) ++fit.readable;
    }
    return fit;
}

bool LocalSaveProvider::ReportNewDeviceIdentifier() const {
    // With no save files nothing was lost, so a first start logs no error. Otherwise this only
    // reports; it moves no file.
    if (!SaveExist()) return false;
    engine::Log::Error(
        "The device identifier was lost (its file and its copy in the preferences are both missing or "
        "damaged), so a new one was made. The save files in " +
        _saveDir.string() +
        " were encoded with the lost identifier and cannot be read with the new one; each is set aside "
        "when its record is first read, and the player's progress starts again.");
    return true;
}

}  // namespace game
