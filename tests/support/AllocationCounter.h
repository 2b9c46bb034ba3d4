#pragma once

#include <cstdint>

namespace testing_support {

// Counts the heap allocations (operator new, in every form) made by the calling thread since it was
// created or last reset. The executable that links this replaces the global operator new to count.
class AllocationCounter {
public:
    AllocationCounter() { Reset(); }

    void Reset();
    std::uint64_t Count() const;

private:
    std::uint64_t _start = 0;
};

}  // namespace testing_support
