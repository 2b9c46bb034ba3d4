/*
 * Waits for the analytics SDK's check to end, then installs the message handlers and requests a
 * registration token.
 */
#include "game/Services/Analytics/FirebaseCloudMessaging.h"

#include <string>

#include "engine/async/WaitUntil.h"
#include "engine/core/Log.h"
#include "game/Services/Analytics/CloudMessagingSdk.h"
#include "game/Services/Analytics/FirebaseService.h"

namespace game {

engine::Task<void> FirebaseCloudMessaging::StartAsync(engine::CancellationToken token) {
    co_await engine::WaitUntil([this] { return _firebaseService.InitializationFinished(); }, token);
    if (!_firebaseService.Initialized()) co_return;
    // Both handlers are set before the request, because GetTokenAsync invokes TokenReceived before
    // it returns the token.
    _messaging.TokenReceived = [](const std::string&) {};
    _messaging.MessageReceived = [](const CloudMessage& message) {
        engine::Log::Info("Received a new message from: " + message.From);
    };
    (void)co_await _messaging.GetTokenAsync(token);
}

}  // namespace game
