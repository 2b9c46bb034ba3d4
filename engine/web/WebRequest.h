#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"

namespace engine {

namespace detail {
struct WebRequestState;
}

// How a web request ended.
enum class WebRequestResult : std::uint8_t {
    InProgress,           // not sent, or running
    Success,              // a 2xx answer, received whole
    ConnectionError,      // no connection, time-out, stalled transfer
    ProtocolError,        // the server answered with an error status (ResponseCode)
    DataProcessingError,  // the received data could not be stored (the download's file)
    Aborted,              // Abort was called
};

// One HTTP request through the engine's web worker (WebRequestSystem): a GET whose body is kept as
// text, a HEAD, or a GET streamed straight into a file. Only http and https are spoken; redirects are
// followed to https only. Copies share one request. Main thread only, except DownloadedBytes.
//
// The request runs on the worker thread once sent; its outcome (IsDone, Result, ResponseCode, Error,
// Text) changes on the main thread only, at the PlatformEvents point after the transfer has ended, so
// it never changes in the middle of a frame.
class WebRequest {
public:
    static WebRequest Get(std::string url);
    static WebRequest Head(std::string url);
    // Streams the body into `file` (its folder is created when missing). With `resumeFrom` > 0 the
    // bytes from that offset are asked for and appended to the first `resumeFrom` bytes of the file;
    // a server that sends the whole body instead has it written from the start. On Abort the file is
    // deleted; after a failure it keeps what was received.
    static WebRequest Download(std::string url, std::filesystem::path file, std::int64_t resumeFrom = 0);

    WebRequest() = default;

    // The whole request's time-out in whole seconds; 0 (the default): none.
    WebRequest& SetTimeout(int seconds);
    // Fails the request (ConnectionError) when no byte has arrived for `seconds`, from the start on;
    // 0 (the default): never.
    WebRequest& SetStallTimeout(double seconds);

    // Starts the request. Throws InvalidOperationException when it was sent already or no web worker
    // (engine) exists.
    void Send();
    // Ends the transfer; the request then finishes as Aborted (a download deleting its file) unless it
    // had already ended. Nothing happens for a request not sent or done.
    void Abort();

    // Sends the request when it was not sent, and completes when it is done (successful or not: look
    // at Result). Cancelling `token` aborts the request and ends the wait with
    // OperationCanceledException once it is done.
    Task<void> SendAsync(CancellationToken token = {});

    bool IsSent() const;
    bool IsDone() const;
    WebRequestResult Result() const;
    bool Succeeded() const { return Result() == WebRequestResult::Success; }
    // The HTTP status of the answer; 0 when none came.
    long ResponseCode() const;
    // What went wrong, in plain words; empty on success.
    const std::string& Error() const;
    // The body of a GET (empty for the other kinds).
    const std::string& Text() const;
    // Bytes of the body received so far (for a resumed download, with those kept in the file). Any thread.
    std::int64_t DownloadedBytes() const;
    const std::string& Url() const;

private:
    explicit WebRequest(std::shared_ptr<detail::WebRequestState> state) : _state(std::move(state)) {}
    detail::WebRequestState& State() const;

    std::shared_ptr<detail::WebRequestState> _state;
};

}  // namespace engine
