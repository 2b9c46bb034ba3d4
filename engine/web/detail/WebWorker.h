#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/async/MainThreadDispatcher.h"
#include "engine/web/detail/WebRequestState.h"

namespace engine::detail {

struct WebTransfer;

// The thread that runs every transfer on one curl multi handle and posts each outcome to the main thread.
class WebWorker {
public:
    explicit WebWorker(MainThreadPoster poster);
    ~WebWorker();
    WebWorker(const WebWorker&) = delete;
    WebWorker& operator=(const WebWorker&) = delete;

    // Any thread.
    void Start(std::shared_ptr<WebRequestState> request);
    void Abort(std::shared_ptr<WebRequestState> request);

private:
    void Run();
    void TakeQueued();
    void Begin(std::shared_ptr<WebRequestState> request);
    void CheckStalls();
    void CollectFinished();
    // Ends the transfer of `easy`, removes it and posts its outcome.
    void Finish(void* easy, WebRequestResult result, std::string error);
    void Wake();

    MainThreadPoster _poster;
    void* _multi = nullptr;  // the curl multi handle
    std::mutex _mutex;
    std::vector<std::shared_ptr<WebRequestState>> _starts;
    std::vector<std::shared_ptr<WebRequestState>> _aborts;
    bool _stopping = false;
    std::unordered_map<void*, std::unique_ptr<WebTransfer>> _transfers;  // by curl easy handle
    std::thread _thread;
};

}  // namespace engine::detail
