/*
 * Replaces the program's global operator new and delete so that heap allocations can be counted.
 * Each form of new ends in CountedAllocate, which raises a per-thread and a process-wide total;
 * these are not set back. An AllocationCounter only remembers a total in Reset and subtracts it in
 * Count, so several counters can overlap without disturbing each other. The memory comes from
 * malloc or aligned_alloc, and free releases both, so the forms of delete need neither size nor
 * alignment.
 */
#include "tests/support/AllocationCounter.h"

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace {

// Per thread, so that work on other threads never shows in a measurement of the calling thread's.
thread_local std::uint64_t threadAllocationCount = 0;
// Relaxed order is enough: the total is only a number, and no other data is published through it.
std::atomic<std::uint64_t> processAllocationCount{0};
// One observer for the whole process; setting another replaces it. The release store and acquire
// load let the observer see what the setting thread wrote before installing it.
std::atomic<testing_support::AllocationCounter::Observer> allocationObserver{nullptr};

// Counts before taking memory, so a request that ends in bad_alloc is counted too, and one that
// needs several tries is counted once.
void* CountedAllocate(std::size_t size, std::size_t alignment) {
    ++threadAllocationCount;
    processAllocationCount.fetch_add(1, std::memory_order_relaxed);
    // Loaded once, so the null check and the call use the same pointer even if another thread
    // clears it in between. An observer that allocated would come back here and recurse. It gets
    // the size as asked for, 0 included.
    if (auto observer = allocationObserver.load(std::memory_order_acquire)) observer(size);
    // malloc(0) may return null, which would be taken for a failure below; new must give a
    // non-null pointer even for size 0.
    if (size == 0) size = 1;
    for (;;) {
        // aligned_alloc takes a size that is a multiple of the alignment, so it is rounded up: 100
        // bytes at alignment 64 become (100 + 63) / 64 * 64 = 128.
        void* memory = alignment <= alignof(std::max_align_t)
                           ? std::malloc(size)
                           : std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
        if (memory != nullptr) return memory;
        // The standard's retry protocol: the handler may free some memory and return for another
        // try, or throw. With none installed, the failure is final.
        std::new_handler handler = std::get_new_handler();
        if (handler == nullptr) throw std::bad_alloc();
        handler();
    }
}

}  // namespace

namespace testing_support {

void AllocationCounter::Reset() {
    _start = _threads == Threads::Calling ? threadAllocationCount
                                          : processAllocationCount.load(std::memory_order_relaxed);
}

// For Threads::Calling, call this on the thread that ran Reset: _start comes from that thread's
// total and means nothing against another's.
std::uint64_t AllocationCounter::Count() const {
    const std::uint64_t now = _threads == Threads::Calling
                                  ? threadAllocationCount
                                  : processAllocationCount.load(std::memory_order_relaxed);
    return now - _start;
}

void AllocationCounter::SetObserver(Observer observer) {
    allocationObserver.store(observer, std::memory_order_release);
}

}  // namespace testing_support

// The array and no-throw forms of the standard library call these. Never inlined: the compiler would
// otherwise see malloc paired with `delete` at call sites and warn about mismatched functions.
[[gnu::noinline]] void* operator new(std::size_t size) {
    return CountedAllocate(size, alignof(std::max_align_t));
}
[[gnu::noinline]] void* operator new(std::size_t size, std::align_val_t alignment) {
    return CountedAllocate(size, static_cast<std::size_t>(alignment));
}
[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
[[gnu::noinline]] void operator delete(void* memory, std::align_val_t) noexcept {
    std::free(memory);
}
[[gnu::noinline]] void operator delete(void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}

// Every remaining form too, so that no allocation comes from another allocator (the sanitizers' own
// operator new would otherwise pair with the free() above and be reported as a mismatch).
[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    // A bad_alloc must not leave a noexcept function, which would end the program, so it becomes
    // the null that no-throw callers check for.
    try {
        return CountedAllocate(size, alignof(std::max_align_t));
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
[[gnu::noinline]] void* operator new(std::size_t size, std::align_val_t alignment,
                                     const std::nothrow_t&) noexcept {
    try {
        return CountedAllocate(size, static_cast<std::size_t>(alignment));
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
[[gnu::noinline]] void* operator new[](std::size_t size) {
    return CountedAllocate(size, alignof(std::max_align_t));
}
[[gnu::noinline]] void* operator new[](std::size_t size, std::align_val_t alignment) {
    return CountedAllocate(size, static_cast<std::size_t>(alignment));
}
[[gnu::noinline]] void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
    return ::operator new(size, tag);
}
[[gnu::noinline]] void* operator new[](std::size_t size, std::align_val_t alignment,
                                       const std::nothrow_t& tag) noexcept {
    return ::operator new(size, alignment, tag);
}
[[gnu::noinline]] void operator delete(void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
[[gnu::noinline]] void operator delete(void* memory, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(memory);
}
[[gnu::noinline]] void operator delete[](void* memory) noexcept {
    std::free(memory);
}
[[gnu::noinline]] void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}
[[gnu::noinline]] void operator delete[](void* memory, std::align_val_t) noexcept {
    std::free(memory);
}
[[gnu::noinline]] void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}
[[gnu::noinline]] void operator delete[](void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
[[gnu::noinline]] void operator delete[](void* memory, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(memory);
}
