#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// The error vocabulary of the whole code base; messages are plain English.
class Exception : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ArgumentException : public Exception {
public:
    using Exception::Exception;
};

class ArgumentNullException : public ArgumentException {
public:
    using ArgumentException::ArgumentException;
};

class ArgumentOutOfRangeException : public ArgumentException {
public:
    using ArgumentException::ArgumentException;
};

class InvalidOperationException : public Exception {
public:
    using Exception::Exception;
};

class ObjectDisposedException : public InvalidOperationException {
public:
    using InvalidOperationException::InvalidOperationException;
};

class NotSupportedException : public Exception {
public:
    using Exception::Exception;
};

class NotImplementedException : public Exception {
public:
    using Exception::Exception;
};

class KeyNotFoundException : public Exception {
public:
    using Exception::Exception;
};

class FormatException : public Exception {
public:
    using Exception::Exception;
};

class OverflowException : public Exception {
public:
    using Exception::Exception;
};

class IOException : public Exception {
public:
    using Exception::Exception;
};

class FileNotFoundException : public IOException {
public:
    using IOException::IOException;
};

// Something that must be there is missing (a template that yields nothing, a window that was not made).
class NullReferenceException : public Exception {
public:
    using Exception::Exception;
};

class TimeoutException : public Exception {
public:
    using Exception::Exception;
};

// Thrown at the await of a cancelled wait, and by CancellationToken::ThrowIfCancellationRequested.
class OperationCanceledException : public Exception {
public:
    OperationCanceledException() : Exception("The operation was canceled.") {}
    using Exception::Exception;
};

}  // namespace engine
