/*
 * Links suspended coroutines into an intrusive doubly linked list: the waiters are the nodes, so
 * linking allocates nothing. A waiter's `list` is non-null exactly while it is linked, which tells
 * its destructor whether to unlink.
 */
#include "engine/async/detail/WaiterList.h"

#include "engine/async/TaskScheduler.h"

namespace engine::detail {

ListWaiter::~ListWaiter() {
    if (list) list->Remove(*this);
}

void ListWaiter::Begin(std::coroutine_handle<> awaiting, WaiterList& owner) {
    handle = awaiting;
    WatchToken(TaskScheduler::Current());
    owner.PushBack(*this);
}

void WaiterList::PushBack(ListWaiter& waiter) {
    waiter.list = this;
    waiter.prev = _tail;
    waiter.next = nullptr;
    if (_tail) {
        _tail->next = &waiter;
    } else {
        _head = &waiter;
    }
    _tail = &waiter;
}

void WaiterList::Remove(ListWaiter& waiter) {
    if (waiter.prev) {
        waiter.prev->next = waiter.next;
    } else {
        _head = waiter.next;
    }
    if (waiter.next) {
        waiter.next->prev = waiter.prev;
    } else {
        _tail = waiter.prev;
    }
    waiter.prev = waiter.next = nullptr;
    waiter.list = nullptr;
}

void WaiterList::Abandon() {
    while (ListWaiter* waiter = _head) {
        // Unlinking first gives the loop a new head each pass, and leaves the waiter with no
        // pointer to a list that may be in its destructor.
        Remove(*waiter);
        if (waiter->slot != Waiter::kNoSlot)
            waiter->scheduler->RequestCancel(waiter->slot, waiter->generation);
    }
}

}  // namespace engine::detail
