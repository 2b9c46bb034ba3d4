#pragma once

#include <future>

#include "engine/platform/detail/FileWorker.h"

namespace testing_support {

// Keeps the file worker busy until released (at the latest when destroyed), so that asynchronous file
// operations queue up behind it: a slow disk, on demand.
class HeldFileWorker {
public:
    HeldFileWorker() {
        engine::detail::FileWorker::Shared().Submit(
            [future = _release.get_future().share()] { future.wait(); });
    }
    ~HeldFileWorker() { Release(); }
    HeldFileWorker(const HeldFileWorker&) = delete;
    HeldFileWorker& operator=(const HeldFileWorker&) = delete;

    void Release() {
        if (_released) return;
        _released = true;
        _release.set_value();
    }

private:
    std::promise<void> _release;
    bool _released = false;
};

}  // namespace testing_support
