#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/async/TaskCompletionSource.h"
#include "engine/web/WebRequest.h"

namespace engine::detail {

enum class WebRequestKind : std::uint8_t { Get, Head, Download };

// What a request is and how it ended. The settings are written before Send and then only read; the
// outcome fields are main-thread only; `downloaded` is shared with the worker.
struct WebRequestState {
    WebRequestKind kind = WebRequestKind::Get;
    std::string url;
    std::filesystem::path file;
    std::int64_t resumeFrom = 0;
    int timeoutSeconds = 0;
    double stallSeconds = 0;

    std::atomic<std::int64_t> downloaded{0};

    bool sent = false;
    bool done = false;
    WebRequestResult result = WebRequestResult::InProgress;
    long responseCode = 0;
    std::string error;
    std::string text;
    TaskCompletionSource<void> completion;
};

}  // namespace engine::detail
