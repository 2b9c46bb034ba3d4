#include "engine/async/ReactiveSubscription.h"

#include "engine/core/CancellationToken.h"
#include "engine/core/Exceptions.h"

namespace engine {
namespace {

// Owned by the token's callback; it refers to the token's state only weakly, so nothing forms a cycle.
struct TokenBoundSubscription {
    ReactiveSubscription subscription;
    CancellationRegistration registration;
};

}  // namespace

void ReactiveSubscription::AddTo(const CancellationToken& token) && {
    if (!token.CanBeCanceled())
        throw ArgumentException(
            "A subscription bound to a token that can never be canceled would never end.");
    auto bound = std::make_shared<TokenBoundSubscription>();
    bound->subscription = std::move(*this);
    // The callback owns `bound`: the subscription ends when it runs, or when the token's state goes
    // away uncancelled.
    bound->registration = token.Register([bound] { bound->subscription.Dispose(); });
}

}  // namespace engine
