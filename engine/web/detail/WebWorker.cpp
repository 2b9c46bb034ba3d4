/*
 * Runs HTTP transfers with libcurl's multi interface on one thread. Start and Abort only queue a
 * request under the mutex and wake that thread; its loop takes the queues, drives curl, and ends
 * transfers that finished, stalled or were aborted. While the loop runs, a transfer sits in a map
 * keyed by its curl handle and leaves it through Finish, which posts the outcome to the main
 * thread. The map belongs to the worker thread until the destructor has joined it.
 */
#include "engine/web/detail/WebWorker.h"

#include <chrono>
#include <cstdio>
#include <mutex>
#include <system_error>

#include <curl/curl.h>
#include <unistd.h>

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"

namespace engine::detail {

using Clock = std::chrono::steady_clock;

// One running transfer, owned by the worker thread.
struct WebTransfer {
    std::shared_ptr<WebRequestState> state;
    CURL* easy = nullptr;
    std::FILE* file = nullptr;
    std::int64_t base = 0;  // bytes of the file kept from before (a resumed download)
    std::int64_t received = 0;
    std::string body;
    std::string writeError;
    // Time of the last header or body data, or of Begin before any came; CheckStalls measures from
    // here.
    Clock::time_point lastData;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    ~WebTransfer() {
        if (file) std::fclose(file);
        if (easy) curl_easy_cleanup(easy);
    }

    // Opens the download's file at the first byte, once the status tells whether the range was granted.
    bool OpenFile() {
        long code = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &code);
        // Status 206 means the server sends only the requested range. Any other status opens the
        // file with "wb", which empties it, and leaves `base` at 0.
        const bool append = state->resumeFrom > 0 && code == 206;
        std::error_code ignored;
        if (state->file.has_parent_path())
            std::filesystem::create_directories(state->file.parent_path(), ignored);
        file = std::fopen(state->file.c_str(), append ? "r+b" : "wb");
        if (!file && append) file = std::fopen(state->file.c_str(), "wb");
        if (!file) {
            writeError =
                "Cannot write " + state->file.string() + ": " + std::generic_category().message(errno);
            return false;
        }
        if (append) {
            // Bytes past the offset are cut off so that the new data joins exactly there.
            // ftruncate does not move the file position, hence the seek. With resumeFrom 1000, a
            // first chunk of 200 bytes brings `downloaded` to 1200.
            if (ftruncate(fileno(file), static_cast<off_t>(state->resumeFrom)) != 0 ||
                std::fseek(file, 0, SEEK_END) != 0) {
                writeError =
                    "Cannot resume " + state->file.string() + ": " + std::generic_category().message(errno);
                return false;
            }
            base = state->resumeFrom;
        }
        return true;
    }

    static std::size_t OnData(char* data, std::size_t size, std::size_t count, void* user) {
        auto* transfer = static_cast<WebTransfer*>(user);
        const std::size_t bytes = size * count;
        transfer->lastData = Clock::now();
        if (transfer->state->kind == WebRequestKind::Download) {
            // Returning fewer bytes than were offered makes curl end the transfer with
            // CURLE_WRITE_ERROR; the text in writeError then lets CollectFinished report
            // DataProcessingError.
            if (!transfer->file && !transfer->OpenFile()) return 0;
            if (std::fwrite(data, 1, bytes, transfer->file) != bytes) {
                transfer->writeError = "Cannot write " + transfer->state->file.string() + ": " +
                                       std::generic_category().message(errno);
                return 0;
            }
        } else {
            transfer->body.append(data, bytes);
        }
        transfer->received += static_cast<std::int64_t>(bytes);
        transfer->state->downloaded.store(transfer->base + transfer->received);
        return bytes;
    }

    // Headers arriving count as life too (a slow server that answers but sends no body yet).
    static std::size_t OnHeader(char*, std::size_t size, std::size_t count, void* user) {
        static_cast<WebTransfer*>(user)->lastData = Clock::now();
        return size * count;
    }
};

namespace {

void InitialiseCurl() {
    static std::once_flag once;
    // If the lambda throws, the flag stays unset, so the next worker tries the initialisation
    // again.
    std::call_once(once, [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
            throw InvalidOperationException("The web library did not start");
    });
}

CURLM* Multi(void* handle) {
    return static_cast<CURLM*>(handle);
}

}  // namespace

WebWorker::WebWorker(MainThreadPoster poster) : _poster(std::move(poster)) {
    InitialiseCurl();
    _multi = curl_multi_init();
    if (!_multi) throw InvalidOperationException("The web worker could not start");
    // Started last, because Run uses the multi handle at once.
    _thread = std::thread([this] { Run(); });
}

WebWorker::~WebWorker() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    Wake();
    // Only after the join may this thread touch the transfers. Each easy handle must leave the
    // multi handle before clearing the map cleans it up, and the multi handle goes last.
    _thread.join();
    for (auto& [easy, transfer] : _transfers)
        curl_multi_remove_handle(Multi(_multi), static_cast<CURL*>(easy));
    _transfers.clear();
    curl_multi_cleanup(Multi(_multi));
}

void WebWorker::Start(std::shared_ptr<WebRequestState> request) {
    {
        std::lock_guard lock(_mutex);
        _starts.push_back(std::move(request));
    }
    Wake();
}

void WebWorker::Abort(std::shared_ptr<WebRequestState> request) {
    {
        std::lock_guard lock(_mutex);
        _aborts.push_back(std::move(request));
    }
    Wake();
}

void WebWorker::Wake() {
    // curl allows this call from another thread. A wake-up sent while the worker is not polling
    // makes its next poll return at once, so none is lost.
    curl_multi_wakeup(Multi(_multi));
}

// Finished transfers are collected before the stall check, so one that has just ended is not
// reported as stalled. The poll waits at most 50 ms while transfers exist, which bounds how late a
// stall is noticed, and up to a second when idle, since Start wakes it.
void WebWorker::Run() {
    for (;;) {
        {
            std::lock_guard lock(_mutex);
            if (_stopping) return;
        }
        TakeQueued();
        int running = 0;
        curl_multi_perform(Multi(_multi), &running);
        CollectFinished();
        CheckStalls();
        // Wakes for socket activity, curl's own timers, a wake-up call, or the next stall check.
        curl_multi_poll(Multi(_multi), nullptr, 0, _transfers.empty() ? 1000 : 50, nullptr);
    }
}

void WebWorker::TakeQueued() {
    std::vector<std::shared_ptr<WebRequestState>> starts;
    std::vector<std::shared_ptr<WebRequestState>> aborts;
    {
        std::lock_guard lock(_mutex);
        // Swapping keeps the lock short: no curl call runs under it, and callers of Start and
        // Abort hardly wait.
        starts.swap(_starts);
        aborts.swap(_aborts);
    }
    // Starts go before aborts, so a request sent and aborted within one pass is already in the map
    // when its abort is handled. An abort for a transfer that has ended matches nothing and is
    // dropped.
    for (auto& request : starts) Begin(std::move(request));
    for (const auto& request : aborts) {
        for (const auto& [easy, transfer] : _transfers) {
            if (transfer->state != request) continue;
            void* handle = easy;
            Finish(handle, WebRequestResult::Aborted, "The request was aborted");
            // Finish has erased the entry, so the loop must not advance from it.
            break;
        }
    }
}

void WebWorker::Begin(std::shared_ptr<WebRequestState> request) {
    auto transfer = std::make_unique<WebTransfer>();
    transfer->state = request;
    // The stall limit counts from here, so time spent connecting is included.
    transfer->lastData = Clock::now();
    CURL* easy = curl_easy_init();
    // Outcome fields belong to the main thread, so even a failure to start is posted; the captured
    // pointer keeps the request alive until then.
    auto fail = [&](const std::string& message) {
        _poster.Post([request, message] {
            request->done = true;
            request->result = WebRequestResult::ConnectionError;
            request->responseCode = 0;
            request->error = message;
            request->completion.TrySetResult();
        });
    };
    if (!easy) {
        fail("The web request could not be made");
        return;
    }
    // From here the transfer owns the handle, and its destructor cleans it up on an early return.
    transfer->easy = easy;
    curl_easy_setopt(easy, CURLOPT_URL, request->url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    // A sixth redirect, or one to plain http, ends as ConnectionError.
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    // Makes curl fail on a status of 400 or above, which CollectFinished turns into ProtocolError;
    // the body of such an answer is not delivered.
    curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // curl keeps these raw pointers. The transfer stays at one heap address when its unique_ptr
    // moves into the map, so they remain valid.
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WebTransfer::OnData);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &WebTransfer::OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
    if (request->timeoutSeconds > 0)
        curl_easy_setopt(easy, CURLOPT_TIMEOUT, static_cast<long>(request->timeoutSeconds));
    if (request->kind == WebRequestKind::Head) curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
    if (request->kind == WebRequestKind::Download && request->resumeFrom > 0) {
        curl_easy_setopt(easy, CURLOPT_RESUME_FROM_LARGE, static_cast<curl_off_t>(request->resumeFrom));
    }
    if (curl_multi_add_handle(Multi(_multi), easy) != CURLM_OK) {
        fail("The web request to " + request->url + " could not be started");
        return;
    }
    _transfers.emplace(easy, std::move(transfer));
}

void WebWorker::CheckStalls() {
    const Clock::time_point now = Clock::now();
    // Gathered first, because Finish erases from the map being walked.
    std::vector<void*> stalled;
    for (const auto& [easy, transfer] : _transfers) {
        const double limit = transfer->state->stallSeconds;
        if (limit <= 0) continue;
        if (std::chrono::duration<double>(now - transfer->lastData).count() >= limit) stalled.push_back(easy);
    }
    for (void* easy : stalled) {
        const double limit = _transfers.at(easy)->state->stallSeconds;
        char text[96];
        std::snprintf(text, sizeof text, "The transfer stalled: no data arrived for %g s", limit);
        Finish(easy, WebRequestResult::ConnectionError, text);
    }
}

void WebWorker::CollectFinished() {
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(Multi(_multi), &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        CURL* easy = message->easy_handle;
        auto found = _transfers.find(easy);
        if (found == _transfers.end()) continue;
        WebTransfer& transfer = *found->second;
        // Copied out before Finish, since removing the handle invalidates the message.
        const CURLcode code = message->data.result;
        if (code == CURLE_OK) {
            Finish(easy, WebRequestResult::Success, {});
        } else if (code == CURLE_HTTP_RETURNED_ERROR) {
            Finish(easy, WebRequestResult::ProtocolError,
                   transfer.errorBuffer[0] ? transfer.errorBuffer : curl_easy_strerror(code));
        } else if (code == CURLE_WRITE_ERROR && !transfer.writeError.empty()) {
            Finish(easy, WebRequestResult::DataProcessingError, transfer.writeError);
        } else {
            Finish(easy, WebRequestResult::ConnectionError,
                   transfer.errorBuffer[0] ? transfer.errorBuffer : curl_easy_strerror(code));
        }
    }
}

void WebWorker::Finish(void* easy, WebRequestResult result, std::string error) {
    auto found = _transfers.find(easy);
    // Taking the transfer out of the map first means it is finished only once.
    if (found == _transfers.end()) return;
    std::unique_ptr<WebTransfer> transfer = std::move(found->second);
    _transfers.erase(found);
    curl_multi_remove_handle(Multi(_multi), static_cast<CURL*>(easy));
    long code = 0;
    curl_easy_getinfo(static_cast<CURL*>(easy), CURLINFO_RESPONSE_CODE, &code);
    const std::shared_ptr<WebRequestState> state = transfer->state;
    if (state->kind == WebRequestKind::Download) {
        // A body of no bytes still makes its (empty) file.
        if (result == WebRequestResult::Success && !transfer->file && !transfer->OpenFile()) {
            result = WebRequestResult::DataProcessingError;
            error = transfer->writeError;
        }
        if (transfer->file) {
            // fclose writes out buffered bytes, so a full disk may show only here. It turns a
            // success into a failure but does not replace an earlier error. The exchange keeps the
            // destructor from closing the file again.
            const bool closed = std::fclose(std::exchange(transfer->file, nullptr)) == 0;
            if (!closed && result == WebRequestResult::Success) {
                result = WebRequestResult::DataProcessingError;
                error = "Cannot write " + state->file.string();
            }
        }
        // The file is closed by now; bytes kept for a resume are deleted with it.
        if (result == WebRequestResult::Aborted) {
            std::error_code ignored;
            std::filesystem::remove(state->file, ignored);
        }
    }
    std::string text = std::move(transfer->body);
    // Frees the curl handle on this thread before the outcome is posted.
    transfer.reset();
    _poster.Post([state, result, code, error = std::move(error), text = std::move(text)]() mutable {
        state->done = true;
        state->result = result;
        state->responseCode = code;
        state->error = std::move(error);
        state->text = std::move(text);
        // Completed last, so that whoever waits finds every field above filled in.
        state->completion.TrySetResult();
    });
}

}  // namespace engine::detail
