#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"
#include "engine/di/TypeList.h"

namespace game {

// A remote message as the cloud-messaging client hands it over.
struct CloudMessage {
    std::string From;
};

// The cloud-messaging client of this platform: registration-token and message notifications, and the
// token request. A desktop has no push channel: the token is a random one made after a frame, and
// messages come only from Deliver (tests).
class CloudMessagingSdk {
public:
    using Interfaces = engine::TypeList<>;
    using Dependencies = engine::TypeList<>;

    std::function<void(const std::string& token)> TokenReceived;
    std::function<void(const CloudMessage& message)> MessageReceived;

    // Answers the registration token (and notifies TokenReceived) after a frame.
    engine::Task<std::string> GetTokenAsync(engine::CancellationToken token = {});
    void Deliver(const CloudMessage& message) {
        if (MessageReceived) MessageReceived(message);
    }
    // How many tokens were asked for, and the last one made.
    std::int32_t TokenRequests() const { return _tokenRequests; }
    const std::string& IssuedToken() const { return _issuedToken; }

private:
    std::int32_t _tokenRequests = 0;
    std::string _issuedToken;
};

}  // namespace game
