#pragma once

#include <string>

namespace bench_support {

// Records the call stack of every heap allocation of every thread between Start and Stop, into memory
// taken beforehand, and writes them to a file as module and offset pairs, one allocation a line, for
// addr2line to name. A benchmark traces its measured part when the variable BENCH_ALLOCATION_TRACE
// names the file; the first allocations past the buffer's room are counted, not recorded.
class AllocationTrace {
public:
    static bool Requested();
    static void Start();
    static void Stop();
    // Leaves the calling thread's allocations out while paused; the other threads' are still recorded.
    static void PauseThisThread(bool pause);
    // Writes the recorded stacks to the file BENCH_ALLOCATION_TRACE names; false if it cannot.
    static bool Write();
};

}  // namespace bench_support
