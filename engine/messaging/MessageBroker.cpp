#include "engine/messaging/MessageBroker.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Exceptions.h"

namespace engine {
namespace detail {

// The handler list of one broker. A list a delivery holds is never changed in place: subscribing and
// unsubscribing then replace it, so that delivery goes on over exactly its snapshot. Entries
// are shared between successive lists, so a stateful handler is one object, never a copy. Kept behind
// a shared pointer so that a subscription outliving its broker finds it gone.
class BrokerCore final : public SubscriptionSource {
public:
    using List = std::vector<std::shared_ptr<const HandlerEntry>>;

    std::shared_ptr<List> handlers;  // null while nobody is subscribed
    bool disposed = false;

    void Append(std::shared_ptr<const HandlerEntry> entry) {
        if (List* owned = Owned()) {
            owned->push_back(std::move(entry));
            return;
        }
        auto next = std::make_shared<List>();
        next->reserve((handlers ? handlers->size() : 0) + 1);
        if (handlers) next->assign(handlers->begin(), handlers->end());
        next->push_back(std::move(entry));
        handlers = std::move(next);
    }

    void Unsubscribe(const void* entry) override {
        if (!handlers) return;
        auto found = std::find_if(handlers->begin(), handlers->end(),
                                  [entry](const auto& held) { return held.get() == entry; });
        if (found == handlers->end()) return;
        if (handlers->size() == 1) {
            handlers.reset();
            return;
        }
        if (List* owned = Owned()) {
            const auto at = owned->begin() + (found - handlers->begin());
            // The handler ends only once the list is whole again: its captures may own something whose
            // end changes this broker.
            auto removed = std::move(*at);
            owned->erase(at);
            return;
        }
        auto next = std::make_shared<List>();
        next->reserve(handlers->size() - 1);
        next->insert(next->end(), handlers->begin(), found);
        next->insert(next->end(), found + 1, handlers->end());
        handlers = std::move(next);
    }

private:
    // The list itself when no delivery holds it as its snapshot: it may then change in place, which
    // keeps a crowd of subscribers from copying the whole list at each of their arrivals.
    List* Owned() { return handlers && handlers.use_count() == 1 ? handlers.get() : nullptr; }
};

}  // namespace detail

MessageBrokerBase::MessageBrokerBase(MessageBrokerOptions options, std::string_view messageTypeName)
    : _options(options), _messageTypeName(messageTypeName), _core(std::make_shared<detail::BrokerCore>()) {}

MessageBrokerBase::~MessageBrokerBase() {
    Dispose();
}

void MessageBrokerBase::Dispose() {
    _core->disposed = true;
    _core->handlers.reset();
}

bool MessageBrokerBase::IsDisposed() const noexcept {
    return _core->disposed;
}

void MessageBrokerBase::Deliver(const void* message) const {
    // The snapshot keeps its list, and every handler in it, alive to the end of the delivery, even
    // when a handler disposes or destroys this broker: nothing below touches `this`.
    const std::shared_ptr<const detail::BrokerCore::List> snapshot = _core->handlers;
    if (!snapshot) return;
    for (const auto& entry : *snapshot) entry->Deliver(message);
}

bool MessageBrokerBase::AcceptsSubscription(bool hasHandler, bool hasFilter) const {
    if (!hasFilter) throw ArgumentNullException("The message filter must not be empty.");
    if (!hasHandler) throw ArgumentNullException("The message handler must not be empty.");
    if (!_core->disposed) return true;
    if (_options.subscribeOnDisposed == DisposedSubscribePolicy::Ignore) return false;
    throw ObjectDisposedException("Cannot subscribe to a message broker that has been disposed.");
}

Subscription MessageBrokerBase::Add(std::unique_ptr<detail::HandlerEntry> entry) {
    std::shared_ptr<const detail::HandlerEntry> shared = std::move(entry);
    const void* key = shared.get();
    _core->Append(std::move(shared));
    return Subscription(_core, key);
}

}  // namespace engine
