/*
 * Starts messaging ahead of Firebase and checks that a token is requested only once the dependency
 * check has succeeded, that a delivered message is then logged by its sender, and that the token
 * stays out of the log.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/CancellationToken.h"
#include "game/Core/App/StandIns/PlatformStandInsConfig.h"
#include "game/Services/Analytics/CloudMessagingSdk.h"
#include "game/Services/Analytics/FirebaseCloudMessaging.h"
#include "game/Services/Analytics/FirebaseService.h"
#include "tests/game/Utils/Support/LogCapture.h"
#include "tests/support/HeadlessWorld.h"

namespace game::test {
namespace {

TEST(FirebaseCloudMessagingTests, RegistersOnceTheSdkStartedAndOnlyLogsMessagesNeverTheToken) {
    struct Case {
        StandInDependencyStatus status;
        bool registers;
    };
    for (const Case c : {Case{StandInDependencyStatus::Available, true},
                         Case{StandInDependencyStatus::Unavailable, false}}) {
        testing_support::HeadlessWorld world;
        PlatformStandInsConfig standIns;
        standIns.DependencyStatus = c.status;
        // Three frames of checking leave messaging still waiting after the first two; the four
        // that follow are enough to finish.
        standIns.DependencyCheckFrames = 3;
        FirebaseService firebase(standIns);
        CloudMessagingSdk sdk;
        FirebaseCloudMessaging messaging(firebase, sdk);
        engine::CancellationTokenSource lifetime;
        LogCapture log;

        // Started first so that it really has to wait. The task must also complete when the SDK
        // turns out to be unavailable.
        engine::Task<void> registration = messaging.StartAsync(lifetime.Token());
        firebase.StartAsync(lifetime.Token()).Forget();
        world.Frames(2);
        EXPECT_EQ(sdk.TokenRequests(), 0);  // still waiting for the SDK
        world.Frames(4);
        EXPECT_TRUE(registration.IsCompleted());
        EXPECT_EQ(sdk.TokenRequests(), c.registers ? 1 : 0);
        EXPECT_EQ(sdk.IssuedToken().empty(), !c.registers);

        sdk.Deliver(CloudMessage{"sender-7"});
        int received = 0;
        for (const auto& entry : log.Entries()) {
            received += entry.message == "Received a new message from: sender-7" ? 1 : 0;
            // Without registration the token is empty, and find reports an empty text at position
            // 0 of every message, so the check would fail.
            if (c.registers) {
                EXPECT_EQ(entry.message.find(sdk.IssuedToken()), std::string::npos) << entry.message;
            }
        }
        EXPECT_EQ(received, c.registers ? 1 : 0);
    }
}

}  // namespace
}  // namespace game::test
