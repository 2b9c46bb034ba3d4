#pragma once

#include <memory>

namespace engine {

namespace detail {
struct WebRequestState;
class WebWorker;
}  // namespace detail

// The engine's web worker: one thread that runs every sent WebRequest and posts each outcome to the
// main thread. An engine system without per-frame work, created by engine::Engine after the main-thread
// dispatcher; destroying it aborts the requests still running (their outcomes are dropped).
class WebRequestSystem {
public:
    WebRequestSystem();
    ~WebRequestSystem();
    WebRequestSystem(const WebRequestSystem&) = delete;
    WebRequestSystem& operator=(const WebRequestSystem&) = delete;

    // The system created last and still alive; asserts that one exists.
    static WebRequestSystem& Current();
    static WebRequestSystem* TryCurrent();

    // Internal: used by WebRequest.
    void Start(std::shared_ptr<detail::WebRequestState> request);
    void Abort(std::shared_ptr<detail::WebRequestState> request);

private:
    std::unique_ptr<detail::WebWorker> _worker;
    WebRequestSystem* _previous = nullptr;
};

}  // namespace engine
