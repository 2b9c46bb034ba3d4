/*
 * Holds disposables of two kinds in one list and ends them together. Dispose, the destructor and
 * move assignment all empty the bag through Clear, which reports a failure only after trying every
 * item. The disposed flag decides whether Add stores an item or ends it on the spot.
 */
#include "engine/messaging/DisposableBag.h"

#include <exception>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

namespace {

void DisposeBagItem(std::variant<Subscription, std::unique_ptr<IDisposable>>& item) {
    if (auto* subscription = std::get_if<Subscription>(&item)) {
        subscription->Dispose();
    } else if (auto& disposable = std::get<std::unique_ptr<IDisposable>>(item)) {
        disposable->Dispose();
    }
}

}  // namespace

DisposableBag::DisposableBag(DisposableBag&& other) noexcept
    : _items(std::move(other._items)), _disposed(std::exchange(other._disposed, false)) {
    other._items.clear();
}

DisposableBag& DisposableBag::operator=(DisposableBag&& other) noexcept {
    if (this != &other) {
        // The assignment is noexcept, so an exception leaving it would terminate the program.
        try {
            Clear();
        } catch (const std::exception& e) {
            Log::Exception(e);
        }
        _items = std::move(other._items);
        other._items.clear();
        _disposed = std::exchange(other._disposed, false);
    }
    return *this;
}

DisposableBag::~DisposableBag() {
    try {
        Clear();
    } catch (const std::exception& e) {
        Log::Exception(e);
    }
}

void DisposableBag::Add(Subscription subscription) {
    // Empty handles are never stored, so Count does not include them.
    if (subscription.IsEmpty()) return;
    if (_disposed) {
        subscription.Dispose();
        return;
    }
    _items.emplace_back(std::move(subscription));
}

void DisposableBag::Add(std::unique_ptr<IDisposable> disposable) {
    if (!disposable) return;
    if (_disposed) {
        disposable->Dispose();
        return;
    }
    _items.emplace_back(std::move(disposable));
}

void DisposableBag::Clear() {
    // Taken out first: a disposable may add to this bag while it is being disposed.
    std::vector<Item> items = std::move(_items);
    _items.clear();
    std::exception_ptr first;
    for (Item& item : items) {
        try {
            DisposeBagItem(item);
        } catch (...) {
            // The first is rethrown once every other item has been disposed; later ones are logged.
            if (!first) {
                first = std::current_exception();
            } else {
                Log::Exception(std::current_exception());
            }
        }
    }
    // If the first and third of three items throw, all three have been disposed, the third's
    // exception is logged and the first's arrives here.
    if (first) std::rethrow_exception(first);
}

void DisposableBag::Dispose() {
    // Set before Clear, so an item added while the others are being disposed is disposed at once
    // instead of staying in the emptied bag.
    _disposed = true;
    Clear();
}

}  // namespace engine
