/*
 * Captures allocation stacks into a fixed array and later prints them. Start installs Observe as
 * the allocation counter's observer; each call claims an index from an atomic counter and fills
 * that record with the thread, the size and the return addresses. Write resolves the addresses
 * only at the end, through dladdr, which keeps that cost out of the traced part. It reads the
 * records without a lock, so call it after Stop, once no other thread is still recording.
 */
#include "bench/support/AllocationTrace.h"

#include <dlfcn.h>
#include <execinfo.h>
#include <pthread.h>

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "tests/support/AllocationCounter.h"

namespace bench_support {
namespace {

constexpr int kDepth = 24;
// 65,536 records in static storage, so that storing a record takes nothing from the heap being
// traced.
constexpr std::size_t kRoom = 1 << 16;

struct Record {
    std::uintptr_t thread = 0;
    std::size_t size = 0;
    int depth = 0;
    std::array<void*, kDepth> frames{};
};

std::array<Record, kRoom> records;
std::atomic<std::size_t> recorded{0};
thread_local bool paused = false;

void Observe(std::size_t size) {
    if (paused) return;
    // Each call gets an index of its own, so two threads do not share a record. The counter keeps
    // rising past kRoom, which is how Write knows the full total.
    const std::size_t index = recorded.fetch_add(1, std::memory_order_relaxed);
    if (index >= kRoom) return;
    Record& record = records[index];
    record.thread = static_cast<std::uintptr_t>(pthread_self());
    record.size = size;
    record.depth = backtrace(record.frames.data(), kDepth);
}

const char* TracePath() {
    return std::getenv("BENCH_ALLOCATION_TRACE");
}

}  // namespace

bool AllocationTrace::Requested() {
    return TracePath() != nullptr;
}

void AllocationTrace::Start() {
    // The first call loads the unwinder, which allocates through malloc: done before recording.
    std::array<void*, 4> warm{};
    backtrace(warm.data(), static_cast<int>(warm.size()));
    recorded.store(0, std::memory_order_relaxed);
    testing_support::AllocationCounter::SetObserver(&Observe);
}

void AllocationTrace::Stop() {
    testing_support::AllocationCounter::SetObserver(nullptr);
}

void AllocationTrace::PauseThisThread(bool pause) {
    paused = pause;
}

bool AllocationTrace::Write() {
    const char* path = TracePath();
    if (path == nullptr) return false;
    std::FILE* file = std::fopen(path, "w");
    if (file == nullptr) return false;
    const std::size_t total = recorded.load(std::memory_order_relaxed);
    // With 70,000 allocations the header line reports 70000 and 65536, and only the first 65,536
    // stacks follow.
    const std::size_t kept = total < kRoom ? total : kRoom;
    std::fprintf(file, "# allocations %zu recorded %zu\n", total, kept);
    for (std::size_t i = 0; i < kept; ++i) {
        const Record& record = records[i];
        std::fprintf(file, "%zx %zu", static_cast<std::size_t>(record.thread), record.size);
        for (int frame = 0; frame < record.depth; ++frame) {
            Dl_info info{};
            if (dladdr(record.frames[frame], &info) != 0 && info.dli_fname != nullptr) {
                // Taking the module's load address away leaves an offset that stays the same
                // wherever the module was loaded.
                const auto offset = reinterpret_cast<std::uintptr_t>(record.frames[frame]) -
                                    reinterpret_cast<std::uintptr_t>(info.dli_fbase);
                // A return address: the call is the byte before it.
                std::fprintf(file, " %s+%zx", info.dli_fname, static_cast<std::size_t>(offset - 1));
            } else {
                std::fprintf(file, " ?");
            }
        }
        std::fprintf(file, "\n");
    }
    // Closing flushes the buffered text, so a full disk may show only here.
    return std::fclose(file) == 0;
}

}  // namespace bench_support
