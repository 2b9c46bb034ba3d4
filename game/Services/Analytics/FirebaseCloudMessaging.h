#pragma once

#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"
#include "engine/di/EntryPoints.h"
#include "engine/di/TypeList.h"

namespace game {

class CloudMessagingSdk;
class FirebaseService;

// Registers the app for remote messages once the analytics SDK can be used; a message is only logged.
// The registration token is asked for as the client requires, and is neither kept, sent nor logged.
class FirebaseCloudMessaging final : public engine::IAsyncStartEntry {
public:
    using Interfaces = engine::TypeList<engine::IAsyncStartEntry>;
    using Dependencies = engine::TypeList<FirebaseService&, CloudMessagingSdk&>;

    FirebaseCloudMessaging(FirebaseService& firebaseService, CloudMessagingSdk& messaging)
        : _firebaseService(firebaseService), _messaging(messaging) {}

    // Waits (a check a frame) for the SDK's start; nothing more when it could not start.
    engine::Task<void> StartAsync(engine::CancellationToken token) override;

private:
    FirebaseService& _firebaseService;
    CloudMessagingSdk& _messaging;
};

}  // namespace game
