#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>

namespace engine {

namespace detail {
struct CancellationState;
}

// Undoes one CancellationToken::Register when disposed or destroyed. Move-only.
class CancellationRegistration {
public:
    CancellationRegistration() = default;
    CancellationRegistration(CancellationRegistration&& other) noexcept;
    CancellationRegistration& operator=(CancellationRegistration&& other) noexcept;
    CancellationRegistration(const CancellationRegistration&) = delete;
    CancellationRegistration& operator=(const CancellationRegistration&) = delete;
    ~CancellationRegistration();

    // Removes the callback if it has not run yet. Safe to call twice.
    void Dispose();

private:
    friend class CancellationToken;
    friend class CancellationTokenSource;
    CancellationRegistration(std::weak_ptr<detail::CancellationState> state, std::uint64_t id)
        : _state(std::move(state)), _id(id) {}
    std::weak_ptr<detail::CancellationState> _state;
    std::uint64_t _id = 0;
};

// A cheap, copyable view of a CancellationTokenSource. A default token is "none": it can never be
// cancelled. Tokens stay valid after their source is gone.
class CancellationToken {
public:
    CancellationToken() = default;
    static CancellationToken None() { return {}; }

    bool IsCancellationRequested() const;
    bool CanBeCanceled() const { return _state != nullptr; }
    // Throws OperationCanceledException when cancelled.
    void ThrowIfCancellationRequested() const;

    // Calls `callback` once when the token is cancelled (at once, before returning, if it already is).
    // Callbacks run on the thread that cancels, the latest registered first; an exception thrown by
    // one is logged and the others still run.
    [[nodiscard]] CancellationRegistration Register(std::function<void()> callback) const;

    friend bool operator==(const CancellationToken& a, const CancellationToken& b) {
        return a._state == b._state;
    }

private:
    friend class CancellationTokenSource;
    explicit CancellationToken(std::shared_ptr<detail::CancellationState> state) : _state(std::move(state)) {}
    std::shared_ptr<detail::CancellationState> _state;
};

// Owns the right to cancel. Destroying or disposing a source does not cancel its token; it only
// detaches a linked source from its parents.
class CancellationTokenSource {
public:
    CancellationTokenSource();
    CancellationTokenSource(CancellationTokenSource&&) noexcept;
    CancellationTokenSource& operator=(CancellationTokenSource&&) noexcept;
    CancellationTokenSource(const CancellationTokenSource&) = delete;
    CancellationTokenSource& operator=(const CancellationTokenSource&) = delete;
    ~CancellationTokenSource();

    // A source that is also cancelled when any of `parents` is (at once if one already is).
    static CancellationTokenSource CreateLinkedTokenSource(std::span<const CancellationToken> parents);
    static CancellationTokenSource CreateLinkedTokenSource(std::initializer_list<CancellationToken> parents);

    CancellationToken Token() const { return CancellationToken(_state); }
    bool IsCancellationRequested() const;
    // Idempotent; the first call runs the registered callbacks.
    void Cancel();
    void Dispose();
    // True when cancelling now would reach no one: not cancelled, no callback registered and no token
    // held outside the source. The source then serves on as a new one would (its links to parents
    // stay), without allocating; false otherwise, and the caller cancels and replaces it. Main thread.
    bool TryReset();

private:
    std::shared_ptr<detail::CancellationState> _state;
};

}  // namespace engine
