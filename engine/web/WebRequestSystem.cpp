/*
 * Owns the web worker and tracks the newest system in a global pointer. Each system remembers its
 * predecessor and restores it on destruction, provided it is still the current one. The
 * main-thread dispatcher must exist first, because the worker posts outcomes through its poster.
 */
#include "engine/web/WebRequestSystem.h"

#include "engine/core/Assert.h"
#include "engine/web/detail/WebWorker.h"

namespace engine {
namespace {
WebRequestSystem* g_webRequests = nullptr;
}

WebRequestSystem::WebRequestSystem()
    : _worker(std::make_unique<detail::WebWorker>(MainThreadDispatcher::Current().Poster())) {
    _previous = g_webRequests;
    g_webRequests = this;
}

WebRequestSystem::~WebRequestSystem() {
    if (g_webRequests == this) g_webRequests = _previous;
}

WebRequestSystem& WebRequestSystem::Current() {
    ENGINE_ASSERT(g_webRequests != nullptr, "no web request system exists");
    return *g_webRequests;
}

WebRequestSystem* WebRequestSystem::TryCurrent() {
    return g_webRequests;
}

void WebRequestSystem::Start(std::shared_ptr<detail::WebRequestState> request) {
    _worker->Start(std::move(request));
}

void WebRequestSystem::Abort(std::shared_ptr<detail::WebRequestState> request) {
    _worker->Abort(std::move(request));
}

}  // namespace engine
