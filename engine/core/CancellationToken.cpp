/*
 * Implements cancellation on one shared CancellationState: sources and tokens own it,
 * registrations refer to it weakly. Register adds a callback under the state's mutex, and Cancel
 * sets the flag, takes the whole list and runs it. A linked source is an entry in its parent's
 * list that names the child's state, so cancelling a parent passes down through Cancel.
 */
#include "engine/core/CancellationToken.h"

#include <atomic>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/core/detail/FramePool.h"

namespace engine::detail {

// One registration: a callback, or the state of a linked source to cancel (kept apart so that a link
// needs no callback of its own on the heap).
struct CancellationCallback {
    // Ids start at 1, so that 0 can mark a registration that holds nothing.
    std::uint64_t id = 0;
    std::function<void()> callback;
    // Weak, so a parent does not keep a linked source's state alive.
    std::weak_ptr<CancellationState> linked;
};

// Made with its control block in one block of the frame pool, and its lists on the same pool, so a
// source made after warm-up takes nothing from the heap.
struct CancellationState {
    std::atomic<bool> cancelled{false};
    std::mutex mutex;
    std::uint64_t nextId = 1;
    std::vector<CancellationCallback, FramePoolAllocator<CancellationCallback>> callbacks;
    // A linked source's hooks in its parents, released when the source is disposed.
    std::vector<CancellationRegistration, FramePoolAllocator<CancellationRegistration>> parentLinks;

    void Cancel() {
        // The flag is set before the lock is taken, and Register tests it under that lock. A
        // callback is thus either in the list before the swap or run by Register itself, not lost
        // between the two.
        if (cancelled.exchange(true)) return;
        std::vector<CancellationCallback, FramePoolAllocator<CancellationCallback>> toRun;
        {
            std::lock_guard lock(mutex);
            // Callbacks run after the lock is released, since one that registers or disposes on
            // this same state would otherwise deadlock.
            toRun.swap(callbacks);
        }
        // Registered as A, B, C, they run as C, B, A.
        for (auto it = toRun.rbegin(); it != toRun.rend(); ++it) {
            if (!it->callback) {
                if (auto state = it->linked.lock()) state->Cancel();
                continue;
            }
            try {
                it->callback();
            } catch (const std::exception& e) {
                Log::Exception(e);
            }
        }
    }
};

}  // namespace engine::detail

namespace engine {

CancellationRegistration::CancellationRegistration(CancellationRegistration&& other) noexcept
    : _state(std::move(other._state)), _id(std::exchange(other._id, 0)) {}

CancellationRegistration& CancellationRegistration::operator=(CancellationRegistration&& other) noexcept {
    if (this != &other) {
        // Gives up the registration held so far; overwriting its id would leave that callback in
        // the list with nothing able to remove it.
        Dispose();
        _state = std::move(other._state);
        _id = std::exchange(other._id, 0);
    }
    return *this;
}

CancellationRegistration::~CancellationRegistration() {
    Dispose();
}

void CancellationRegistration::Dispose() {
    if (_id == 0) return;
    // If the state is gone, so are its callbacks, and there is nothing to remove.
    if (auto state = _state.lock()) {
        std::lock_guard lock(state->mutex);
        std::erase_if(state->callbacks, [this](const auto& entry) { return entry.id == _id; });
    }
    _id = 0;
    _state.reset();
}

bool CancellationToken::IsCancellationRequested() const {
    return _state && _state->cancelled.load(std::memory_order_acquire);
}

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) throw OperationCanceledException();
}

CancellationRegistration CancellationToken::Register(std::function<void()> callback) const {
    if (!_state) return {};
    {
        std::lock_guard lock(_state->mutex);
        if (!_state->cancelled.load(std::memory_order_acquire)) {
            auto id = _state->nextId++;
            _state->callbacks.push_back({id, std::move(callback), {}});
            return CancellationRegistration(_state, id);
        }
    }
    // Reached when already cancelled. It runs outside the lock, and an exception goes to the
    // caller instead of the log.
    callback();
    return {};
}

CancellationTokenSource::CancellationTokenSource()
    : _state(std::allocate_shared<detail::CancellationState>(
          detail::FramePoolAllocator<detail::CancellationState>())) {}
CancellationTokenSource::CancellationTokenSource(CancellationTokenSource&&) noexcept = default;

CancellationTokenSource& CancellationTokenSource::operator=(CancellationTokenSource&& other) noexcept {
    if (this != &other) {
        Dispose();
        _state = std::move(other._state);
    }
    return *this;
}

CancellationTokenSource::~CancellationTokenSource() {
    Dispose();
}

CancellationTokenSource CancellationTokenSource::CreateLinkedTokenSource(
    std::span<const CancellationToken> parents) {
    CancellationTokenSource source;
    for (const CancellationToken& parent : parents) {
        if (!parent.CanBeCanceled()) continue;
        detail::CancellationState& state = *parent._state;
        CancellationRegistration link;
        {
            // Same test under the lock as in Register, so a parent cancelled meanwhile either sees
            // the link or is seen as cancelled here.
            std::lock_guard lock(state.mutex);
            if (!state.cancelled.load(std::memory_order_acquire)) {
                const auto id = state.nextId++;
                state.callbacks.push_back({id, {}, source._state});
                link = CancellationRegistration(parent._state, id);
            }
        }
        if (link._id == 0) {
            // The parent is cancelled already: so is the new source, at once.
            source._state->Cancel();
            continue;
        }
        // The parent's lock has been released by now, so this never holds two states' locks at
        // once.
        std::lock_guard lock(source._state->mutex);
        source._state->parentLinks.push_back(std::move(link));
    }
    return source;
}

CancellationTokenSource CancellationTokenSource::CreateLinkedTokenSource(
    std::initializer_list<CancellationToken> parents) {
    return CreateLinkedTokenSource(std::span<const CancellationToken>(parents.begin(), parents.size()));
}

bool CancellationTokenSource::IsCancellationRequested() const {
    return _state && _state->cancelled.load(std::memory_order_acquire);
}

void CancellationTokenSource::Cancel() {
    if (_state) _state->Cancel();
}

bool CancellationTokenSource::TryReset() {
    if (!_state || _state->cancelled.load(std::memory_order_acquire)) return false;
    // Only this source holds its state: no token of it is kept anywhere.
    if (_state.use_count() != 1) return false;
    std::lock_guard lock(_state->mutex);
    // Sources linked to this one have entries in the list too, and so also prevent a reset.
    return _state->callbacks.empty();
}

void CancellationTokenSource::Dispose() {
    if (!_state) return;
    std::vector<CancellationRegistration, detail::FramePoolAllocator<CancellationRegistration>> links;
    {
        std::lock_guard lock(_state->mutex);
        // Destroying a link locks its parent's mutex, so the links are moved out and cleared after
        // this source's lock is released. The state itself stays, and Cancel still works after
        // Dispose.
        links.swap(_state->parentLinks);
    }
    links.clear();
}

}  // namespace engine
