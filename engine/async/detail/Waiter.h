#pragma once

#include <coroutine>
#include <cstdint>

#include "engine/core/CancellationToken.h"

namespace engine {
class TaskScheduler;
}

namespace engine::detail {

// One suspended await, living in the awaiting coroutine's frame (no allocation per await). The
// scheduler keeps pointers to waiters in its per-stage queues and checks their tokens when it visits
// them (a poll of an atomic flag, cheaper than a registration per await on a token shared by many
// tasks). Waiters woken by a source rather than a stage hold a slot in the scheduler's table instead,
// so that a cancellation requested from anywhere resumes them at the next awaiter point, never twice.
struct Waiter {
    static constexpr std::uint32_t kNoSlot = 0xFFFFFFFFu;

    std::coroutine_handle<> handle;
    // Called at each run of the waiter's stage; true when the wait is over. Null: over at the first run.
    bool (*poll)(Waiter&) = nullptr;
    TaskScheduler* scheduler = nullptr;
    // Checked at each visit of a queued waiter; a cancelled one is resumed as cancelled.
    const CancellationToken* watchedToken = nullptr;
    std::uint32_t slot = kNoSlot;
    std::uint32_t generation = 0;
    bool canceled = false;
    CancellationRegistration registration;

    Waiter() = default;
    Waiter(const Waiter&) = delete;
    Waiter& operator=(const Waiter&) = delete;
    // Only before the wait has begun (awaiters are built, then moved into co_await).
    Waiter(Waiter&& other) noexcept : poll(other.poll) {}
    ~Waiter() { ReleaseSlot(); }
    // The scheduler is going away: forget the slot and the token, nothing can resume this any more.
    void Detach() noexcept;

    // Takes a slot in the scheduler's table so that RequestCancel can find this waiter.
    void TakeSlot(TaskScheduler& owner);
    void ReleaseSlot() noexcept;
    // Frees the slot first, so that a cancellation requested meanwhile finds nothing, then resumes.
    void Resume();
};

// A waiter that ends early, as a cancellation, when its token is cancelled. The cancellation is
// delivered at an awaiter point of the frame, never inside CancellationTokenSource::Cancel.
struct CancellableWaiter : Waiter {
    CancellationToken token;

    CancellableWaiter() = default;
    explicit CancellableWaiter(CancellationToken t) : token(std::move(t)) {}
    CancellableWaiter(CancellableWaiter&& other) noexcept
        : Waiter(std::move(other)), token(std::move(other.token)) {}

    // For a waiter in a stage queue: the scheduler checks the token when it visits the waiter.
    void PollToken() noexcept {
        if (token.CanBeCanceled()) watchedToken = &token;
    }
    // For a waiter woken by a source: takes a slot (also for a token that cannot be cancelled, so
    // that an abandoning source can end the wait) and registers with the token.
    void WatchToken(TaskScheduler& owner);
};

}  // namespace engine::detail
