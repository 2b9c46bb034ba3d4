/*
 * Builds HTTP requests, hands them to the web worker and reads back their outcome. A WebRequest is
 * a handle on shared state: the factories fill it, the setters may change it until Send marks it
 * sent, and the getters read what the worker later posts. On an empty handle the setters and Send
 * throw, while Abort does nothing and the getters return neutral values.
 */
#include "engine/web/WebRequest.h"

#include "engine/core/Exceptions.h"
#include "engine/web/WebRequestSystem.h"
#include "engine/web/detail/WebRequestState.h"

namespace engine {
namespace {

std::shared_ptr<detail::WebRequestState> NewState(detail::WebRequestKind kind, std::string url) {
    auto state = std::make_shared<detail::WebRequestState>();
    state->kind = kind;
    state->url = std::move(url);
    return state;
}

// Error, Text and Url return references, so an empty handle needs a string that outlives the call.
const std::string kNoText;

}  // namespace

WebRequest WebRequest::Get(std::string url) {
    return WebRequest(NewState(detail::WebRequestKind::Get, std::move(url)));
}

WebRequest WebRequest::Head(std::string url) {
    return WebRequest(NewState(detail::WebRequestKind::Head, std::move(url)));
}

WebRequest WebRequest::Download(std::string url, std::filesystem::path file, std::int64_t resumeFrom) {
    if (file.empty()) throw ArgumentException("A download needs a file to write");
    if (resumeFrom < 0) throw ArgumentOutOfRangeException("A download cannot resume from a negative offset");
    auto state = NewState(detail::WebRequestKind::Download, std::move(url));
    state->file = std::move(file);
    state->resumeFrom = resumeFrom;
    return WebRequest(std::move(state));
}

detail::WebRequestState& WebRequest::State() const {
    if (!_state) throw InvalidOperationException("The web request is empty");
    return *_state;
}

WebRequest& WebRequest::SetTimeout(int seconds) {
    if (seconds < 0) throw ArgumentOutOfRangeException("A time-out cannot be negative");
    if (State().sent) throw InvalidOperationException("The web request was sent already");
    _state->timeoutSeconds = seconds;
    return *this;
}

WebRequest& WebRequest::SetStallTimeout(double seconds) {
    // The negated comparison also refuses NaN, which `seconds < 0` would let through.
    if (!(seconds >= 0)) throw ArgumentOutOfRangeException("A stall time-out cannot be negative");
    if (State().sent) throw InvalidOperationException("The web request was sent already");
    _state->stallSeconds = seconds;
    return *this;
}

void WebRequest::Send() {
    detail::WebRequestState& state = State();
    if (state.sent) throw InvalidOperationException("The web request to " + state.url + " was sent already");
    // Looked up before `sent` is set, so a Send that fails for want of a worker leaves the request
    // unsent and open to another try.
    WebRequestSystem* system = WebRequestSystem::TryCurrent();
    if (!system) throw InvalidOperationException("No web worker runs: web requests need the engine");
    state.sent = true;
    system->Start(_state);
}

void WebRequest::Abort() {
    if (!_state || !_state->sent || _state->done) return;
    if (WebRequestSystem* system = WebRequestSystem::TryCurrent()) system->Abort(_state);
}

Task<void> WebRequest::SendAsync(CancellationToken token) {
    WebRequest self = *this;  // the caller's handle may go away while the request runs
    // A request already on its way is joined, not sent twice, so several callers can wait for the
    // same one.
    if (!self.IsSent()) self.Send();
    if (self.IsDone()) co_return;
    CancellationRegistration registration;
    if (token.CanBeCanceled()) registration = token.Register([self]() mutable { self.Abort(); });
    // Cancelling does not end this wait directly: it queues an abort, and the worker's posted
    // outcome completes the task. The token is checked afterwards, so a cancelled wait throws even
    // if the transfer had succeeded first.
    co_await self._state->completion.Task();
    registration.Dispose();
    token.ThrowIfCancellationRequested();
}

bool WebRequest::IsSent() const {
    return _state && _state->sent;
}
bool WebRequest::IsDone() const {
    return _state && _state->done;
}
WebRequestResult WebRequest::Result() const {
    return _state ? _state->result : WebRequestResult::InProgress;
}
long WebRequest::ResponseCode() const {
    return _state ? _state->responseCode : 0;
}
const std::string& WebRequest::Error() const {
    return _state ? _state->error : kNoText;
}
const std::string& WebRequest::Text() const {
    return _state ? _state->text : kNoText;
}
std::int64_t WebRequest::DownloadedBytes() const {
    return _state ? _state->downloaded.load() : 0;
}
const std::string& WebRequest::Url() const {
    return _state ? _state->url : kNoText;
}

}  // namespace engine
