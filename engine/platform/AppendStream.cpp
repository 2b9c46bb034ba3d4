/*
 * Appends text to one file through a POSIX descriptor held in _fd, where -1 means closed. The
 * constructor opens the descriptor, moves hand it over, and Close gives it back, so one object at
 * a time owns it. Write and Length refuse a closed stream by throwing.
 */
#include "engine/platform/AppendStream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "engine/core/Exceptions.h"
#include "engine/platform/detail/PosixFiles.h"

namespace engine {

AppendStream::AppendStream(const std::filesystem::path& path) : _path(path) {
    // O_APPEND makes the kernel place each write at the current end of file, so no seek is needed
    // even when others append too.
    _fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (_fd < 0) detail::ThrowFileError("open for appending", path, errno);
}

// The source is left with -1, so its destructor closes nothing.
AppendStream::AppendStream(AppendStream&& other) noexcept
    : _path(std::move(other._path)), _fd(std::exchange(other._fd, -1)) {}

AppendStream& AppendStream::operator=(AppendStream&& other) noexcept {
    // Without this test a self-move would close the stream's own descriptor.
    if (this != &other) {
        Close();
        _path = std::move(other._path);
        _fd = std::exchange(other._fd, -1);
    }
    return *this;
}

AppendStream::~AppendStream() {
    Close();
}

void AppendStream::Write(std::string_view text) {
    if (_fd < 0)
        throw ObjectDisposedException("Cannot write to a closed append stream ('" + _path.string() + "')");
    const char* data = text.data();
    std::size_t size = text.size();
    while (size > 0) {
        // The system may accept only part: if 60 of 100 bytes go out, the next turn sends the
        // remaining 40.
        const ssize_t n = ::write(_fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            detail::ThrowFileError("append to", _path, errno);
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
}

std::int64_t AppendStream::Length() const {
    if (_fd < 0)
        throw ObjectDisposedException("Cannot read the length of a closed append stream ('" + _path.string() +
                                      "')");
    struct stat info {};
    if (::fstat(_fd, &info) != 0) detail::ThrowFileError("read the length of", _path, errno);
    return static_cast<std::int64_t>(info.st_size);
}

void AppendStream::Close() {
    if (_fd < 0) return;
    ::close(_fd);
    _fd = -1;
}

}  // namespace engine
