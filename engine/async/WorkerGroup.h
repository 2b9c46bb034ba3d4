#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>
#include <vector>

namespace engine {

// A few helper threads that share one loop with the calling thread and return when all of it has run
// (fork and join): for short data-parallel work inside a frame, where a run costs a wake-up and no
// allocation. The loop is cut into one part per participant; participant p runs part p when it gets
// there first (so that a part's data tends to stay in one core's cache from run to run), and whoever
// is done early takes the parts not yet begun, so a helper that wakes late holds nobody up. Parts run
// in any order, so a body must write only what its own indices own; a result then does not depend on
// how the parts were shared. One run at a time, from the thread that owns the group.
class WorkerGroup {
public:
    // `helpers` 0: one less than the hardware threads, at most 3. Throws ArgumentOutOfRangeException
    // past MaxHelpers.
    explicit WorkerGroup(unsigned helpers = 0);
    static constexpr unsigned MaxHelpers = 63;
    ~WorkerGroup();
    WorkerGroup(const WorkerGroup&) = delete;
    WorkerGroup& operator=(const WorkerGroup&) = delete;

    unsigned HelperCount() const { return static_cast<unsigned>(_helpers.size()); }
    // The caller (participant 0) and the helpers (1..HelperCount()).
    unsigned ParticipantCount() const { return HelperCount() + 1; }

    // Calls body(begin, end, participant) for the parts of [0, count) (empty parts are skipped) and
    // returns once all have run. When a body throws, the other parts still run and the first exception
    // is rethrown here.
    template <class F>
    void Run(std::size_t count, F&& body) {
        using Body = std::remove_reference_t<F>;
        RunErased(
            count,
            [](void* context, std::size_t begin, std::size_t end, unsigned participant) {
                (*static_cast<Body*>(context))(begin, end, participant);
            },
            const_cast<void*>(static_cast<const void*>(&body)));
    }

private:
    using ErasedBody = void (*)(void* context, std::size_t begin, std::size_t end, unsigned participant);
    // A part's claim: the run that took it. On a line of its own, as the participants race for it.
    struct alignas(64) Part {
        std::atomic<std::uint32_t> run{0};
    };

    void RunErased(std::size_t count, ErasedBody body, void* context);
    void HelperLoop(unsigned participant);
    void StopHelpers();
    // Runs the parts of run `run` still free, its own first.
    void Work(std::uint32_t run, unsigned participant);
    void RunPart(std::uint32_t run, unsigned part, unsigned participant);

    alignas(64) std::atomic<std::uint32_t> _run{0};
    std::atomic<bool> _stopping{false};
    alignas(64) std::atomic<std::uint32_t> _done{0};
    // Set before a run is published and stable until its last part ends.
    alignas(64) ErasedBody _body = nullptr;
    void* _context = nullptr;
    std::size_t _count = 0;
    std::mutex _errorMutex;
    std::exception_ptr _error;
    // Sleeping helpers wait for a new run, and the caller for the last part, on these.
    std::mutex _sleepMutex;
    std::condition_variable _wake;
    std::condition_variable _finished;
    std::unique_ptr<Part[]> _parts;
    std::vector<std::thread> _helpers;
};

}  // namespace engine
