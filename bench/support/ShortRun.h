#pragma once

namespace bench_support {

// The short pass of the benchmarks (BENCH_SHORT_RUN=1 in the environment, as ./dev check sets it), which
// runs each of them once to show that it runs to its end: benchmarks of a fixed length play fewer
// frames there. Their figures are not measures then.
class ShortRun {
public:
    static bool Requested();
    // `full`, or `inShortRun` in the short pass.
    static int Frames(int full, int inShortRun);
};

}  // namespace bench_support
