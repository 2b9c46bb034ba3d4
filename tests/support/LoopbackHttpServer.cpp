/*
 * Runs an httplib server on its own thread and answers requests from a table of routes guarded by
 * one mutex. The test's calls edit that table, and Plan queues misbehaviours on a path; Answer
 * takes one off the queue for each request, oldest first. The body is then sent by a content
 * provider that works on its own copy without holding the mutex, so a stalled transfer blocks
 * neither the test nor other requests.
 */
#include "tests/support/LoopbackHttpServer.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>

#include <httplib.h>

namespace testing_support {

namespace {

enum class Behaviour { Fail, CutShort, Stall, Other };

// The behaviour decides which fields count: status for Fail, bytes for CutShort and Stall, seconds
// for Stall, body for Other.
struct PlannedAnswer {
    Behaviour behaviour;
    int status = 0;
    std::size_t bytes = 0;
    double seconds = 0;
    std::string body;
};

// An entry may exist for a path that was never served, since planning for it or requesting it
// creates one; `served` tells the difference. `ranges` gets one element per request and so doubles
// as the request count.
struct Route {
    std::string body;
    bool served = false;
    std::deque<PlannedAnswer> plans;
    std::vector<std::string> ranges;
};

}  // namespace

struct LoopbackHttpServer::Impl {
    httplib::Server server;
    std::thread thread;
    int port = 0;
    mutable std::mutex mutex;
    std::condition_variable stopped;
    bool stopping = false;
    std::map<std::string, Route> routes;

    // Plans add up in call order: FailNext with 2, then StallNext with 1, gives two failures and
    // then a stall. A count of 0 adds none.
    void Plan(const std::string& path, int count, PlannedAnswer answer) {
        std::lock_guard lock(mutex);
        for (int i = 0; i < count; ++i) routes[path].plans.push_back(answer);
    }

    // Waits `seconds` or until the server stops; false when it stopped.
    bool Sleep(double seconds) {
        // wait_for releases the mutex while it waits and returns the predicate's value, hence the
        // negation. The predicate also covers a stop that came before the wait began.
        std::unique_lock lock(mutex);
        return !stopped.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return stopping; });
    }

    void Answer(const httplib::Request& request, httplib::Response& response) {
        std::optional<PlannedAnswer> plan;
        std::string body;
        {
            std::lock_guard lock(mutex);
            Route& route = routes[request.path];
            // Recorded before any answer is chosen, so failed and 404 requests count as well.
            route.ranges.push_back(request.get_header_value("Range"));
            if (!route.plans.empty()) {
                plan = std::move(route.plans.front());
                route.plans.pop_front();
            }
            if (plan && plan->behaviour == Behaviour::Fail) {
                response.status = plan->status;
                return;
            }
            // Other answers even where nothing is served. A CutShort or Stall plan for such a path
            // has already been used up by now, and the request still gets 404.
            if (!route.served && !(plan && plan->behaviour == Behaviour::Other)) {
                response.status = 404;
                return;
            }
            body = plan && plan->behaviour == Behaviour::Other ? plan->body : route.body;
        }
        // The provider runs after this function has returned, so the body and the stall flag live
        // in shared pointers that it holds.
        auto shared = std::make_shared<std::string>(std::move(body));
        const std::size_t limit =
            plan && plan->behaviour == Behaviour::CutShort ? plan->bytes : shared->size();
        // Without a stall this lies one past the end, which no offset reaches.
        const std::size_t stallAt =
            plan && plan->behaviour == Behaviour::Stall ? plan->bytes : shared->size() + 1;
        const double stallSeconds = plan ? plan->seconds : 0;
        auto stalled = std::make_shared<bool>(false);
        // The full size is announced even when the body will be cut short, so the client can tell
        // that bytes are missing.
        response.set_content_provider(shared->size(), "application/octet-stream",
                                      [this, shared, limit, stallAt, stallSeconds, stalled](
                                          std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                          std::size_t end = std::min(offset + length, shared->size());
                                          // Returning false makes httplib give up the response.
                                          // Offsets count from the start of the whole body, so
                                          // after a cut at 1000 a Range request starting at 1000
                                          // gets no data.
                                          if (offset >= limit) return false;
                                          end = std::min(end, limit);
                                          // With 100000 bytes and a stall at 1000, the first call
                                          // sends 0 to 1000, the second waits and then sends 65536
                                          // bytes, and the third sends the last 33464. The flag
                                          // makes the wait happen once per response.
                                          if (!*stalled && offset >= stallAt) {
                                              *stalled = true;
                                              if (!Sleep(stallSeconds)) return false;
                                          }
                                          if (!*stalled && end > stallAt) end = std::max(stallAt, offset + 1);
                                          const std::size_t chunk =
                                              std::min<std::size_t>(end - offset, 64 * 1024);
                                          return sink.write(shared->data() + offset, chunk);
                                      });
    }
};

LoopbackHttpServer::LoopbackHttpServer() : _impl(std::make_unique<Impl>()) {
    Impl& impl = *_impl;
    // The pattern takes in all paths, leaving the 404 to Answer; httplib passes HEAD requests to
    // Get handlers too.
    impl.server.Get(".*", [&impl](const httplib::Request& request, httplib::Response& response) {
        impl.Answer(request, response);
    });
    // One request per connection: a kept-alive connection would hold the server's stop for seconds.
    impl.server.set_keep_alive_max_count(1);
    // Binding before the thread starts makes the port known here, so a failure can be thrown to
    // the caller.
    impl.port = impl.server.bind_to_any_port("127.0.0.1");
    if (impl.port <= 0) throw std::runtime_error("The loopback HTTP server found no free port");
    impl.thread = std::thread([&impl] { impl.server.listen_after_bind(); });
    while (!impl.server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// The flag is set under the mutex so that Sleep cannot miss it between its test and its wait.
// Stalls are woken before the join, which would otherwise last until they ran out.
LoopbackHttpServer::~LoopbackHttpServer() {
    {
        std::lock_guard lock(_impl->mutex);
        _impl->stopping = true;
    }
    _impl->stopped.notify_all();
    _impl->server.stop();
    _impl->thread.join();
}

std::string LoopbackHttpServer::BaseUrl() const {
    return "http://127.0.0.1:" + std::to_string(_impl->port);
}

void LoopbackHttpServer::Serve(std::string path, std::string body) {
    std::lock_guard lock(_impl->mutex);
    Route& route = _impl->routes[path];
    route.body = std::move(body);
    route.served = true;
}

void LoopbackHttpServer::Remove(const std::string& path) {
    std::lock_guard lock(_impl->mutex);
    // Plans and recorded requests stay, and a later Serve brings the path back.
    _impl->routes[path].served = false;
}

void LoopbackHttpServer::FailNext(const std::string& path, int count, int status) {
    _impl->Plan(path, count, PlannedAnswer{Behaviour::Fail, status, 0, 0, {}});
}

void LoopbackHttpServer::CutShortNext(const std::string& path, int count, std::size_t bytes) {
    _impl->Plan(path, count, PlannedAnswer{Behaviour::CutShort, 0, bytes, 0, {}});
}

void LoopbackHttpServer::StallNext(const std::string& path, int count, std::size_t bytes, double seconds) {
    _impl->Plan(path, count, PlannedAnswer{Behaviour::Stall, 0, bytes, seconds, {}});
}

void LoopbackHttpServer::ServeOtherNext(const std::string& path, int count, std::string body) {
    _impl->Plan(path, count, PlannedAnswer{Behaviour::Other, 0, 0, 0, std::move(body)});
}

int LoopbackHttpServer::RequestCount(const std::string& path) const {
    std::lock_guard lock(_impl->mutex);
    // find, not [], so that asking about an unknown path adds no route.
    auto it = _impl->routes.find(path);
    return it == _impl->routes.end() ? 0 : static_cast<int>(it->second.ranges.size());
}

std::vector<std::string> LoopbackHttpServer::RangeHeaders(const std::string& path) const {
    std::lock_guard lock(_impl->mutex);
    auto it = _impl->routes.find(path);
    return it == _impl->routes.end() ? std::vector<std::string>{} : it->second.ranges;
}

}  // namespace testing_support
