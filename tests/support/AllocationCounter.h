#pragma once

#include <cstddef>
#include <cstdint>

namespace testing_support {

// Counts the heap allocations (operator new, in every form) made since it was created or last reset:
// by the calling thread, or by every thread of the process. The executable that links this replaces the
// global operator new to count.
class AllocationCounter {
public:
    enum class Threads { Calling, All };

    explicit AllocationCounter(Threads threads = Threads::Calling) : _threads(threads) { Reset(); }

    void Reset();
    std::uint64_t Count() const;

    // Called with the size of every allocation of every thread while set, before the memory is taken;
    // it must not allocate itself. Null stops it.
    using Observer = void (*)(std::size_t size);
    static void SetObserver(Observer observer);

private:
    Threads _threads;
    std::uint64_t _start = 0;
};

}  // namespace testing_support
