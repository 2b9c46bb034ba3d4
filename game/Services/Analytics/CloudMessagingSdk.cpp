/*
 * Answers each token request with a new random GUID one frame later, stored before TokenReceived
 * runs so a handler can read IssuedToken.
 */
#include "game/Services/Analytics/CloudMessagingSdk.h"

#include "engine/async/FrameAwaiters.h"
#include "engine/core/Guid.h"

namespace game {

engine::Task<std::string> CloudMessagingSdk::GetTokenAsync(engine::CancellationToken token) {
    ++_tokenRequests;
    co_await engine::NextFrame(token);
    _issuedToken = engine::Guid::NewGuid().ToString();
    if (TokenReceived) TokenReceived(_issuedToken);
    co_return _issuedToken;
}

}  // namespace game
