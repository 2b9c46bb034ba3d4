#pragma once

#include <vector>

#include "engine/messaging/IPublisher.h"

namespace roulette_test {

// Keeps every message published to it, in order.
template <class T>
class TestPublisher final : public engine::IPublisher<T> {
public:
    void Publish(const T& message) override { Messages.push_back(message); }
    std::vector<T> Messages;
};

}  // namespace roulette_test
