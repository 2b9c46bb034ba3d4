#include "engine/async/WorkerGroup.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Exceptions.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace engine {
namespace {

void CpuRelax() {
#if defined(__x86_64__) || defined(__i386__)
    _mm_pause();
#elif defined(__aarch64__)
    asm volatile("yield");
#endif
}

// The caller waits for the last parts with a short spin first: a run lasts well under a millisecond,
// about what a sleep and wake-up would add.
constexpr int kJoinSpins = 1 << 10;

}  // namespace

WorkerGroup::WorkerGroup(unsigned helpers) {
    if (helpers == 0) {
        const unsigned hardware = std::thread::hardware_concurrency();
        helpers = std::clamp(hardware > 1 ? hardware - 1 : 1u, 1u, 3u);
    }
    if (helpers > MaxHelpers) {
        throw ArgumentOutOfRangeException("A worker group has at most " + std::to_string(MaxHelpers) +
                                          " helpers, not " + std::to_string(helpers));
    }
    _parts = std::make_unique<Part[]>(std::size_t(helpers + 1) * kPartsPerParticipant);
    _helpers.reserve(helpers);
    try {
        for (unsigned i = 0; i < helpers; ++i) _helpers.emplace_back([this, i] { HelperLoop(i + 1); });
    } catch (...) {
        // A thread that cannot be started: the ones already running are stopped and joined first.
        StopHelpers();
        throw;
    }
}

WorkerGroup::~WorkerGroup() {
    StopHelpers();
}

void WorkerGroup::StopHelpers() {
    // The flag before the increment that wakes the helpers: see HelperLoop.
    _stopping.store(true, std::memory_order_release);
    _run.fetch_add(1, std::memory_order_acq_rel);
    _run.notify_all();
    for (std::thread& helper : _helpers) helper.join();
}

void WorkerGroup::RunErased(std::size_t count, ErasedBody body, void* context) {
    if (count == 0) return;
    _body = body;
    _context = context;
    _count = count;
    _error = nullptr;
    _done.store(0, std::memory_order_relaxed);
    const std::uint32_t run = _run.load(std::memory_order_relaxed) + 1;
    // Release: a participant that claims a part of this run sees the fields above.
    _run.store(run, std::memory_order_release);
    _run.notify_all();
    Work(run, 0);
    const std::uint32_t parts = PartCount();
    std::uint32_t done = _done.load(std::memory_order_acquire);
    for (int spin = 0; done != parts; ++spin) {
        if (spin < kJoinSpins) {
            CpuRelax();
        } else {
            _done.wait(done, std::memory_order_acquire);
        }
        done = _done.load(std::memory_order_acquire);
    }
    if (_error) std::rethrow_exception(std::exchange(_error, nullptr));
}

void WorkerGroup::Work(std::uint32_t run, unsigned participant) {
    const unsigned participants = ParticipantCount();
    const unsigned own = participant * kPartsPerParticipant;
    for (unsigned k = 0; k < kPartsPerParticipant; ++k) RunPart(run, own + k, participant);
    // Then the others', owner after owner, each owner's from its last part back.
    for (unsigned o = 1; o < participants; ++o) {
        const unsigned first = ((participant + o) % participants) * kPartsPerParticipant;
        for (unsigned k = kPartsPerParticipant; k-- > 0;) RunPart(run, first + k, participant);
    }
}

void WorkerGroup::RunPart(std::uint32_t run, unsigned part, unsigned participant) {
    // Every part of the run before has been claimed by it, so a part is free for `run` only while it
    // holds run - 1: a helper late for an earlier run finds nothing to claim.
    std::uint32_t free = run - 1;
    if (_parts[part].run.load(std::memory_order_relaxed) != free ||
        !_parts[part].run.compare_exchange_strong(free, run, std::memory_order_acq_rel,
                                                  std::memory_order_relaxed)) {
        return;
    }
    const std::size_t parts = PartCount();
    const std::size_t begin = _count * part / parts;
    const std::size_t end = _count * (part + 1) / parts;
    if (begin < end) {
        try {
            _body(_context, begin, end, participant);
        } catch (...) {
            std::lock_guard lock(_errorMutex);
            if (!_error) _error = std::current_exception();
        }
    }
    const std::uint32_t done = _done.fetch_add(1, std::memory_order_acq_rel) + 1;
    if (done == parts) _done.notify_one();
}

// The stop bumps the run count too, to wake the helpers, and every part then still holds the last run,
// which is what RunPart takes for "free for the next run": a helper that took the stop's count for a run
// would claim every part and call the last run's body, whose context is gone once Run has returned. So
// the count is read first and the stop tested after it. StopHelpers sets _stopping before its increment,
// which releases it; a helper whose acquiring load reads that increment therefore also reads the flag
// set, and returns. A helper that reads a real run's count works that run, or, if its caller has already
// claimed every part alone, finds none free and sleeps again (or sees the stop on its next turn).
void WorkerGroup::HelperLoop(unsigned participant) {
    // The run count at construction: a helper that starts late still sees every run after it.
    std::uint32_t seen = 0;
    while (true) {
        _run.wait(seen, std::memory_order_acquire);
        const std::uint32_t run = _run.load(std::memory_order_acquire);
        if (_stopping.load(std::memory_order_acquire)) return;
        seen = run;
        Work(seen, participant);
    }
}

}  // namespace engine
