#include "engine/messaging/Subscription.h"

#include <utility>

#include "engine/core/CancellationToken.h"
#include "engine/core/Exceptions.h"
#include "engine/messaging/DisposableBag.h"

namespace engine {

Subscription::Subscription(Subscription&& other) noexcept
    : _source(std::move(other._source)), _entry(std::exchange(other._entry, nullptr)) {}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        Dispose();
        _source = std::move(other._source);
        _entry = std::exchange(other._entry, nullptr);
    }
    return *this;
}

void Subscription::Dispose() noexcept {
    const void* entry = std::exchange(_entry, nullptr);
    if (entry == nullptr) return;
    if (auto source = _source.lock()) source->Unsubscribe(entry);
    _source.reset();
}

void Subscription::AddTo(DisposableBag& bag) && {
    bag.Add(std::move(*this));
}

void Subscription::AddTo(DisposableBagBuilder& builder) && {
    builder.Add(std::move(*this));
}

namespace {

// A subscription owned by the callback of a cancellation token. The registration is kept so that the
// callback stays registered; it refers to the token's state only weakly, so nothing forms a cycle.
struct TokenBoundSubscription {
    Subscription subscription;
    CancellationRegistration registration;
};

}  // namespace

void Subscription::AddTo(const CancellationToken& token) && {
    if (!token.CanBeCanceled())
        throw ArgumentException(
            "A subscription bound to a token that can never be canceled would never end.");
    auto bound = std::make_shared<TokenBoundSubscription>();
    bound->subscription = std::move(*this);
    // The callback owns `bound`; when it runs (or when the token's state goes away uncancelled)
    // the subscription ends.
    auto registration = token.Register([bound] { bound->subscription.Dispose(); });
    bound->registration = std::move(registration);
}

}  // namespace engine
