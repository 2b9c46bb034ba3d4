#include "engine/platform/File.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <random>

#include "engine/core/Exceptions.h"
#include "engine/platform/detail/PosixFiles.h"

namespace engine {

namespace detail {

void ThrowFileError(std::string_view action, const std::filesystem::path& path, int error,
                    bool notFoundIsMissingFile) {
    std::string message =
        "Could not " + std::string(action) + " '" + path.string() + "': " + std::strerror(error);
    if (notFoundIsMissingFile && error == ENOENT) throw FileNotFoundException(message);
    throw IOException(message);
}

std::optional<DateTime> ModificationTimeUtc(const std::filesystem::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return std::nullopt;
    const std::int64_t ticks = DateTime::UnixEpoch.Ticks() +
                               static_cast<std::int64_t>(info.st_mtim.tv_sec) * TimeSpan::TicksPerSecond +
                               info.st_mtim.tv_nsec / 100;
    return DateTime(ticks, DateTimeKind::Utc);
}

}  // namespace detail

namespace {

// 64 random bits per name: a file left by an earlier process (whose id this process may well have,
// as process 1 in a container or after the ids wrapped) never blocks a write. Appended to `text`.
void AppendRandomHex(std::string& text) {
    thread_local std::mt19937_64 generator([] {
        std::random_device device;
        return (static_cast<std::uint64_t>(device()) << 32) ^ device();
    }());
    static constexpr char kHex[] = "0123456789abcdef";
    std::uint64_t bits = generator();
    for (int digit = 0; digit < 16; ++digit) {
        text.push_back(kHex[bits & 0xF]);
        bits >>= 4;
    }
}

// Null: the random part above.
std::atomic<std::string (*)()> g_temporaryNamePart{nullptr};

// The name of the temporary file written before it is renamed to `path`, in `path`'s folder: a dot,
// the file's name, a dot, the random part and the suffix. Built in `name`, so that a caller that keeps
// it between writes reuses its room.
void TemporaryNameOf(const std::string& path, std::string& name) {
    const std::size_t slash = path.rfind('/');
    const std::size_t fileName = slash == std::string::npos ? 0 : slash + 1;
    name.assign(path, 0, fileName);
    name += '.';
    name.append(path, fileName);
    name += '.';
    if (std::string(*source)() = g_temporaryNamePart.load()) {
        name += source();
    } else {
        AppendRandomHex(name);
    }
    name += File::TemporarySuffix;
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : _fd(fd) {}
    ~FileDescriptor() {
        if (_fd >= 0) ::close(_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int Get() const { return _fd; }
    // Closes now and reports the error close() may bring (delayed write errors on some file systems).
    int Close() {
        const int result = ::close(_fd);
        _fd = -1;
        return result == 0 ? 0 : errno;
    }

private:
    int _fd;
};

std::vector<std::uint8_t> ReadWhole(const std::filesystem::path& path) {
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.Get() < 0) detail::ThrowFileError("read", path, errno, true);
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0) detail::ThrowFileError("read", path, errno);
    if (S_ISDIR(info.st_mode)) detail::ThrowFileError("read", path, EISDIR);
    std::vector<std::uint8_t> bytes;
    bytes.reserve(static_cast<std::size_t>(info.st_size));
    std::uint8_t buffer[65536];
    while (true) {
        const ssize_t n = ::read(fd.Get(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            detail::ThrowFileError("read", path, errno);
        }
        if (n == 0) break;
        bytes.insert(bytes.end(), buffer, buffer + n);
    }
    return bytes;
}

void WriteAll(int fd, const std::uint8_t* data, std::size_t size, const std::filesystem::path& path) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            detail::ThrowFileError("write", path, errno);
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
}

// Removes the temporary file of a write that failed before its rename.
struct TemporaryFile {
    const std::string& path;
    bool renamed = false;
    ~TemporaryFile() {
        if (!renamed) ::unlink(path.c_str());
    }
};

}  // namespace

void detail::SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

void detail::WriteAtomically(const std::filesystem::path& path, const std::uint8_t* data, std::size_t size,
                             bool syncFolder) {
    // Kept per thread: the file worker writes the same files over and over.
    thread_local std::string temporary;
    int descriptor = -1;
    // A clash of 64 random bits is near impossible; a few retries cover a generator that repeats.
    for (int attempt = 0; attempt < 8 && descriptor < 0; ++attempt) {
        TemporaryNameOf(path.native(), temporary);
        descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor < 0 && errno != EEXIST) break;
    }
    FileDescriptor fd(descriptor);
    if (fd.Get() < 0) detail::ThrowFileError("write", path, errno);
    TemporaryFile guard{temporary};
    WriteAll(fd.Get(), data, size, path);
    if (::fsync(fd.Get()) != 0) detail::ThrowFileError("write", path, errno);
    if (const int error = fd.Close()) detail::ThrowFileError("write", path, error);
    if (::rename(temporary.c_str(), path.c_str()) != 0) detail::ThrowFileError("write", path, errno);
    guard.renamed = true;
    if (syncFolder) SyncFolder(path.has_parent_path() ? path.parent_path() : std::filesystem::path("."));
}

void detail::SetTemporaryNamePart(std::string (*source)()) {
    g_temporaryNamePart = source;
}

bool File::Exists(const std::filesystem::path& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::int64_t File::Length(const std::filesystem::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) detail::ThrowFileError("read the length of", path, errno, true);
    if (S_ISDIR(info.st_mode)) detail::ThrowFileError("read the length of", path, EISDIR);
    return static_cast<std::int64_t>(info.st_size);
}

std::vector<std::uint8_t> File::ReadAllBytes(const std::filesystem::path& path) {
    return ReadWhole(path);
}

std::string File::ReadAllText(const std::filesystem::path& path) {
    const std::vector<std::uint8_t> bytes = ReadWhole(path);
    std::size_t start = 0;
    if (bytes.size() >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF) start = 3;
    return std::string(bytes.begin() + static_cast<std::ptrdiff_t>(start), bytes.end());
}

void File::WriteAllBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    detail::WriteAtomically(path, bytes.data(), bytes.size(), true);
}

void File::WriteAllText(const std::filesystem::path& path, std::string_view text) {
    detail::WriteAtomically(path, reinterpret_cast<const std::uint8_t*>(text.data()), text.size(), true);
}

bool File::Delete(const std::filesystem::path& path) {
    if (::unlink(path.c_str()) == 0) return true;
    if (errno == ENOENT) return false;
    detail::ThrowFileError("delete", path, errno);
}

void File::Move(const std::filesystem::path& from, const std::filesystem::path& to, bool overwrite) {
    struct stat info {};
    if (::stat(from.c_str(), &info) != 0) detail::ThrowFileError("move", from, errno, true);
    if (!overwrite) {
        // Link-then-unlink refuses an existing target without a window in which it could be replaced.
        if (::link(from.c_str(), to.c_str()) == 0) {
            ::unlink(from.c_str());
            return;
        }
        if (errno == EEXIST) {
            throw IOException("Could not move '" + from.string() + "' to '" + to.string() +
                              "': the target exists");
        }
        // File systems without hard links fall back to a checked rename.
        if (::stat(to.c_str(), &info) == 0) {
            throw IOException("Could not move '" + from.string() + "' to '" + to.string() +
                              "': the target exists");
        }
    }
    if (::rename(from.c_str(), to.c_str()) != 0) detail::ThrowFileError("move", from, errno);
}

std::optional<DateTime> File::LastWriteTimeUtc(const std::filesystem::path& path) {
    return detail::ModificationTimeUtc(path);
}

}  // namespace engine
