#pragma once

#include <atomic>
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
// allocation. The loop is cut into kPartsPerParticipant parts per participant, in index order, and
// participant p owns the p-th run of them: it works its own parts from the first on (so that a part's
// data tends to stay in one core's cache from run to run), then takes the parts others have not begun,
// from the last of each owner's on, so that a helper that wakes late or a part that costs more holds
// nobody up and the owner keeps its first parts. Parts run in any order, so a body must write only what
// its own indices own; a result then does not depend on how the parts were shared. Helpers sleep between
// runs and wake on the run's start, without a lock. One run at a time, from the thread that owns the group.
class WorkerGroup {
public:
    // `helpers` 0: one less than the hardware threads, at most 3. Throws ArgumentOutOfRangeException
    // past MaxHelpers.
    explicit WorkerGroup(unsigned helpers = 0);
    static constexpr unsigned MaxHelpers = 63;
    static constexpr unsigned kPartsPerParticipant = 4;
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
    unsigned PartCount() const { return ParticipantCount() * kPartsPerParticipant; }
    // Runs the parts of run `run` still free: its own in order, then the others' from their last.
    void Work(std::uint32_t run, unsigned participant);
    void RunPart(std::uint32_t run, unsigned part, unsigned participant);

    // The number of the last run; helpers sleep on it.
    alignas(64) std::atomic<std::uint32_t> _run{0};
    std::atomic<bool> _stopping{false};
    // The parts of the current run that have ended; the caller sleeps on it for the last.
    alignas(64) std::atomic<std::uint32_t> _done{0};
    // Set before a run is published and stable until its last part ends.
    alignas(64) ErasedBody _body = nullptr;
    void* _context = nullptr;
    std::size_t _count = 0;
    std::mutex _errorMutex;
    std::exception_ptr _error;
    std::unique_ptr<Part[]> _parts;
    std::vector<std::thread> _helpers;
};

}  // namespace engine
