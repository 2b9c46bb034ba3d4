#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/TimeSpan.h"

namespace engine {

// One reachability probe started by Pinger::Start; done once the host answered. Any thread.
class PingRequest {
public:
    bool IsDone() const { return _done.load(); }
    // Stops waiting for the answer; the probe's worker ends at its next check.
    void Release() { _released.store(true); }

    // For the worker and for stand-ins.
    void MarkDone() { _done.store(true); }
    bool IsReleased() const { return _released.load(); }

private:
    std::atomic<bool> _done{false};
    std::atomic<bool> _released{false};
};

// Name resolution and reachability probes of remote hosts. A probe sends an ICMP echo through a
// datagram socket where the system allows it, else it connects over TCP to the given port within the
// same budget; either way it ends by itself when the budget is spent. Main thread only.
class Pinger {
public:
    virtual ~Pinger() = default;

    // The host's addresses in the resolver's order, as text; completes on the main thread. Fails with
    // IOException when the name cannot be resolved.
    virtual Task<std::vector<std::string>> Resolve(std::string host);
    // Starts probing `address` (an address in text form).
    virtual std::shared_ptr<PingRequest> Start(std::string address, std::uint16_t port, TimeSpan budget);
};

}  // namespace engine
