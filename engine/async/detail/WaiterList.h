#pragma once

#include "engine/async/detail/Waiter.h"

namespace engine::detail {

class WaiterList;

// A waiter woken by a source (a completion source, a reactive value) rather than by a frame stage.
// It always holds a scheduler slot, so that a source destroyed before waking it can still end the
// wait (as a cancellation, at the next awaiter point).
struct ListWaiter : CancellableWaiter {
    ListWaiter* prev = nullptr;
    ListWaiter* next = nullptr;
    WaiterList* list = nullptr;

    ListWaiter() = default;
    explicit ListWaiter(CancellationToken t) : CancellableWaiter(std::move(t)) {}
    ListWaiter(ListWaiter&& other) noexcept : CancellableWaiter(std::move(other)) {}
    ~ListWaiter();

    // Links into `owner` after taking a slot; call from await_suspend.
    void Begin(std::coroutine_handle<> awaiting, WaiterList& owner);
};

// Waiters in the order they began. Main thread only.
class WaiterList {
public:
    WaiterList() = default;
    WaiterList(const WaiterList&) = delete;
    WaiterList& operator=(const WaiterList&) = delete;
    // Waiters still here are ended as cancelled.
    ~WaiterList() { Abandon(); }

    bool Empty() const { return _head == nullptr; }
    ListWaiter* Front() const { return _head; }
    void PushBack(ListWaiter& waiter);
    void Remove(ListWaiter& waiter);
    // Unlinks every waiter and asks the scheduler to end each as cancelled.
    void Abandon();

private:
    ListWaiter* _head = nullptr;
    ListWaiter* _tail = nullptr;
};

}  // namespace engine::detail
