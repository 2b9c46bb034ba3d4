/*
 * Checks the identity providers that rest on the device alone, with no sign-in service behind
 * them. NamedDevice renames the device of a headless world in place, and the provider under test
 * is then built on that same device. The expected identifier is therefore read back from the
 * device, not spelled out. The world owns the device, so it has to outlive the provider.
 */
#include <gtest/gtest.h>

#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "game/Core/Social/ByDeviceIdAndModelConnectionSourceProvider.h"
#include "game/Core/Social/ByDeviceIdProvider.h"
#include "game/Core/Social/ISocialAchievementEntity.h"
#include "tests/support/HeadlessWorld.h"

namespace {

struct Step : game::ISocialAchievementEntity {
    // Holds a real achievement, so the silence of the callback below cannot come from an empty
    // one.
    game::Optional<game::SocialAchievement> achievement{game::SocialAchievement{"ach_1"}};
    const game::Optional<game::SocialAchievement>& GooglePlayAchievement() const override {
        return achievement;
    }
};

// Info is copied, changed and set back whole, which keeps the fields not named here as the world
// made them.
engine::Device& NamedDevice(testing_support::HeadlessWorld& world, const char* name) {
    engine::Device& device = world.Engine().GetPlatform().GetDevice();
    engine::DeviceInfo info = device.Info();
    info.name = name;
    info.model = "Model X";
    device.SetInfo(info);
    return device;
}

}  // namespace

TEST(ByDeviceIdProviderTests, SignsInAtOnceRaisingTheEventAndNamesTheDevice) {
    testing_support::HeadlessWorld world;
    engine::Device& device = NamedDevice(world, "Kitchen tablet");
    game::ByDeviceIdProvider provider(device);
    int raised = 0;
    engine::Subscription sub =
        provider.OnUserAuthenticate().Subscribe([&](const game::UserAuthenticated&) { ++raised; });

    engine::Task<bool> first = provider.Initialize();
    ASSERT_TRUE(first.IsCompleted());
    EXPECT_TRUE(first.GetResult());
    engine::Task<bool> manual = provider.AuthenticateManually();
    ASSERT_TRUE(manual.IsCompleted());
    EXPECT_TRUE(manual.GetResult());
    // One event from Initialize and one from AuthenticateManually: a repeated sign-in raises it
    // again.
    EXPECT_EQ(raised, 2);
    EXPECT_TRUE(provider.Initialized());

    provider.SwitchToDeviceId();
    const auto [id, name] = provider.GetIdAndNickName();
    EXPECT_EQ(id, device.UniqueIdentifier());
    EXPECT_EQ(name, "Kitchen tablet");

    // Nothing to report to: the callback is never called.
    bool called = false;
    provider.ReportAchievement(Step{}, 100, [&](bool) { called = true; });
    EXPECT_FALSE(called);
}

TEST(ByDeviceIdAndModelConnectionSourceProviderTests, IsTheReadableNameThenTheIdentifier) {
    // A placeholder name gives way to the model: "n/a" yields "Model X _ " and then the
    // identifier.
    const struct {
        const char* name;
        const char* shown;
    } cases[] = {{"Kitchen tablet", "Kitchen tablet"}, {"n/a", "Model X"}, {"<unknown>", "Model X"}};
    for (const auto& c : cases) {
        testing_support::HeadlessWorld world;
        engine::Device& device = NamedDevice(world, c.name);
        const game::ByDeviceIdAndModelConnectionSourceProvider source(device);
        EXPECT_EQ(source.ConnectionSource(), std::string(c.shown) + " _ " + device.UniqueIdentifier())
            << c.name;
    }
}
