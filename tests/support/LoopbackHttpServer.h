#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

// An HTTP server on 127.0.0.1 (a free port) in the test process, serving bodies by path, with Range
// requests. For the next requests of a path it can fail with a status, cut the body short, stall
// before sending the rest, or serve other bytes. Thread-safe; it stops (ending any stall) when
// destroyed.
class LoopbackHttpServer {
public:
    LoopbackHttpServer();
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    // "http://127.0.0.1:<port>".
    std::string BaseUrl() const;

    // Serves `body` at `path` ("/cdn/Bundles/Android/env.3.bundle") to GET and HEAD.
    void Serve(std::string path, std::string body);
    // Stops serving `path` (it answers 404).
    void Remove(const std::string& path);

    // The next `count` requests of `path` answer with `status` and no body.
    void FailNext(const std::string& path, int count, int status = 500);
    // The next `count` requests of `path` send only the first `bytes` of the body, then drop the connection.
    void CutShortNext(const std::string& path, int count, std::size_t bytes);
    // The next `count` requests of `path` send the first `bytes` of the body, then wait `seconds`
    // before the rest.
    void StallNext(const std::string& path, int count, std::size_t bytes, double seconds);
    // The next `count` requests of `path` get `body` instead of what it serves.
    void ServeOtherNext(const std::string& path, int count, std::string body);

    // Requests of `path` so far (GET and HEAD).
    int RequestCount(const std::string& path) const;
    // The Range header of each request of `path`, in order ("" for none).
    std::vector<std::string> RangeHeaders(const std::string& path) const;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace testing_support
