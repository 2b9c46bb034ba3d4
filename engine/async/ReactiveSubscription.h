#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "engine/core/IDisposable.h"

namespace engine {

class CancellationToken;

namespace detail {
class SubscriberListBase {
public:
    virtual ~SubscriberListBase() = default;
    virtual void Unsubscribe(std::uint64_t id) = 0;
};
}  // namespace detail

// One subscription to a reactive value or a UI event (ListenerSubscription); disposing or destroying it
// ends the subscription. It may outlive its source. Move-only.
class [[nodiscard]] ReactiveSubscription final : public IDisposable {
public:
    ReactiveSubscription() = default;
    ReactiveSubscription(std::weak_ptr<detail::SubscriberListBase> list, std::uint64_t id)
        : _list(std::move(list)), _id(id) {}
    ReactiveSubscription(ReactiveSubscription&& other) noexcept
        : _list(std::move(other._list)), _id(std::exchange(other._id, 0)) {}
    ReactiveSubscription& operator=(ReactiveSubscription&& other) noexcept {
        if (this != &other) {
            Dispose();
            _list = std::move(other._list);
            _id = std::exchange(other._id, 0);
        }
        return *this;
    }
    ~ReactiveSubscription() override { Dispose(); }

    void Dispose() override {
        if (_id == 0) return;
        if (auto list = _list.lock()) list->Unsubscribe(_id);
        _list.reset();
        _id = 0;
    }

    // Keeps the subscription until `token` is cancelled (ends it at once if it already is); for a scene
    // component, its DestroyCancellationToken(), which fires when it is destroyed (its members go only
    // at the end of the frame). Throws ArgumentException for a token that can never be cancelled.
    void AddTo(const CancellationToken& token) &&;
    // Lets go of the handle and keeps the subscription for the life of its source: for a callback that
    // uses only the source itself or what outlives it, never an owner that may die first.
    void Forever() && {
        _list.reset();
        _id = 0;
    }

private:
    std::weak_ptr<detail::SubscriberListBase> _list;
    std::uint64_t _id = 0;
};

}  // namespace engine
