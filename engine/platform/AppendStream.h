#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace engine {

// A file opened for appending, as a log writes it: every Write goes to the operating system before it
// returns (no buffering across entries), so other processes and readers see each entry whole while the
// file stays open. Not thread-safe: callers serialise their writes. Move-only.
class AppendStream {
public:
    // Opens `path` for appending, creating it when missing. Throws IOException.
    explicit AppendStream(const std::filesystem::path& path);
    AppendStream(AppendStream&& other) noexcept;
    AppendStream& operator=(AppendStream&& other) noexcept;
    AppendStream(const AppendStream&) = delete;
    AppendStream& operator=(const AppendStream&) = delete;
    ~AppendStream();

    // Appends `text` at the end of the file. Throws IOException (disk full...) or
    // ObjectDisposedException after Close.
    void Write(std::string_view text);
    // The file's current length in bytes, other writers included.
    std::int64_t Length() const;
    bool IsOpen() const { return _fd >= 0; }
    const std::filesystem::path& Path() const { return _path; }
    // Idempotent.
    void Close();

private:
    std::filesystem::path _path;
    int _fd = -1;
};

}  // namespace engine
