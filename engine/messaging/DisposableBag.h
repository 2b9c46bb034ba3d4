#pragma once

#include <memory>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/IDisposable.h"
#include "engine/messaging/Subscription.h"

namespace engine {

class DisposableBagBuilder;

// Subscriptions and other disposables collected by their owner and disposed with it: by Dispose, or
// by the bag's destruction. Single-threaded. Move-only.
class DisposableBag final : public IDisposable {
public:
    DisposableBag() = default;
    DisposableBag(DisposableBag&& other) noexcept;
    // Disposes what this bag held, then takes over `other`'s contents and state.
    DisposableBag& operator=(DisposableBag&& other) noexcept;
    DisposableBag(const DisposableBag&) = delete;
    DisposableBag& operator=(const DisposableBag&) = delete;
    // Disposes the contents; an exception thrown by one of them is logged.
    ~DisposableBag() override;

    static DisposableBagBuilder CreateBuilder();

    // Keeps `item` until the bag is cleared or disposed. On a disposed bag, disposes it at once.
    void Add(Subscription subscription);
    void Add(std::unique_ptr<IDisposable> disposable);

    // Disposes the contents in the order they were added and empties the bag, which stays usable.
    // If some throw, the others are still disposed and the first exception is rethrown.
    void Clear();
    // Clear, and from then on dispose whatever is added at once (the owner is gone). Idempotent.
    void Dispose() override;

    bool IsDisposed() const noexcept { return _disposed; }
    std::size_t Count() const noexcept { return _items.size(); }

private:
    using Item = std::variant<Subscription, std::unique_ptr<IDisposable>>;
    std::vector<Item> _items;
    bool _disposed = false;
};

// Collects the subscriptions of one owner and makes them one bag (the owner's single handle):
//   auto builder = DisposableBag::CreateBuilder();
//   a.Subscribe(...).AddTo(builder);  builder.Add(b.Subscribe(...));
//   _subscriptions = builder.Build();
// What a builder holds when destroyed unbuilt is disposed.
class DisposableBagBuilder {
public:
    void Add(Subscription subscription) { _bag.Add(std::move(subscription)); }
    void Add(std::unique_ptr<IDisposable> disposable) { _bag.Add(std::move(disposable)); }
    // The bag of everything added so far; the builder is empty afterwards.
    DisposableBag Build() { return std::exchange(_bag, DisposableBag()); }

private:
    DisposableBag _bag;
};

inline DisposableBagBuilder DisposableBag::CreateBuilder() {
    return {};
}

}  // namespace engine
