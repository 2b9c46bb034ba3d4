#pragma once

#include <memory>

#include "engine/core/IDisposable.h"

namespace engine {

class CancellationToken;
class DisposableBag;
class DisposableBagBuilder;

namespace detail {

// What a subscription needs of its broker. Brokers keep it behind a shared pointer so that a
// subscription outliving its broker finds it gone instead of dangling.
class SubscriptionSource {
public:
    virtual ~SubscriptionSource() = default;
    // Removes the handler entry `entry` if the broker still holds it.
    virtual void Unsubscribe(const void* entry) = 0;
};

}  // namespace detail

// The handle of one handler subscribed to a broker. Disposing or destroying it removes the handler
// (from the next delivery on: a delivery already under way still calls it). Disposing is idempotent
// and harmless after the broker has been disposed or destroyed. Move-only; an empty handle (made by
// default, or returned when a disposed broker ignores a subscription) does nothing.
class [[nodiscard]] Subscription final : public IDisposable {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<detail::SubscriptionSource> source, const void* entry) noexcept
        : _source(std::move(source)), _entry(entry) {}
    Subscription(Subscription&& other) noexcept;
    // Disposes the subscription this handle held before taking over `other`'s.
    Subscription& operator=(Subscription&& other) noexcept;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() override { Dispose(); }

    void Dispose() noexcept override;
    // True for an empty handle, and once disposed or moved from.
    bool IsEmpty() const noexcept { return _entry == nullptr; }

    // Hands the subscription to `bag`, which disposes it with its owner.
    void AddTo(DisposableBag& bag) &&;
    void AddTo(DisposableBagBuilder& builder) &&;
    // Keeps the subscription until `token` is cancelled (disposes it at once if it already is).
    // Throws ArgumentException for a token that can never be cancelled: the subscription would never end.
    void AddTo(const CancellationToken& token) &&;

private:
    std::weak_ptr<detail::SubscriptionSource> _source;
    const void* _entry = nullptr;
};

}  // namespace engine
