/*
 * Tests the quests icon inside a running hub scene and not on its own. The fixture opens the hub
 * and picks up its container and the shipped icon; a test then reads the icon's state, taps it
 * through a script or adds a second icon with a chosen lock. What the icon shows depends on both
 * its display lock and the claimable quests.
 */
#include "game/Meta/Tasks/UI/DailiesButton.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneSystem.h"
#include "game/Contexts/IdleMetaContext.h"
#include "game/Data/Locks/ByCompletedWavesLock.h"
#include "game/Meta/Tasks/UI/DailyWeeklyQuestsWindow.h"
#include "game/Meta/Tasks/UI/QuestsAndAchievementsHelper.h"
#include "game/Progress/Economy/Locks/ILocksResolver.h"
#include "tests/game/Contexts/Support/MetaRootContext.h"

namespace game {
namespace {

// The home screen's quests icon on the shipped hub of a first launch, whose daily login quest is
// complete at once.
class DailiesButtonTests : public ::testing::Test {
protected:
    // The hub must be open before the lookups, which search the live scenes. A missing icon leaves
    // a null pointer, so the tests assert on it first.
    DailiesButtonTests() {
        context.OpenHub();
        engine::SceneSystem& scenes = context.World().Engine().Scenes();
        meta = &scenes.FindFirstObjectOfType<IdleMetaContext>()->GetContainer();
        button = scenes.FindFirstObjectOfType<DailiesButton>();
    }
    // A second icon made on the hub with `lock` as its display lock, started.
    DailiesButton& IconLockedBy(std::shared_ptr<Lock> lock) {
        // Hung under the shipped icon's parent, so both live in the same part of the hub.
        engine::SceneObject& object =
            engine::SceneObject::Create("LockedDailies", button->GetObject().GetTransform().Parent());
        auto& icon = object.AddComponent<DailiesButton>();
        // The lock and the services have to be in place before the frames below run, because the
        // icon starts in those frames.
        icon._displayLock = std::move(lock);
        icon.Inject(&meta->Resolve<ILocksResolver>(), &meta->Resolve<QuestsAndAchievementsHelper>());
        context.World().Frames(2);
        return icon;
    }

    root_test_support::MetaRootContext context;
    // Both pointers are borrowed from the scene that the context keeps alive.
    engine::Container* meta = nullptr;
    DailiesButton* button = nullptr;
};

TEST_F(DailiesButtonTests, TheBadgeShowsTheClaimableDailyQuestAndATapOpensTheDailyList) {
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->Enabled());
    EXPECT_TRUE(button->PoiEnabled());
    // Fatal on null, since the next line goes through the pointer.
    ASSERT_NE(button->_poi.Get(), nullptr);
    EXPECT_TRUE(button->_poi.Get()->ActiveSelf());
    const std::string failure = context.PlayScript(
        "tap \"Pages/Main/Quests\"\nwait-shown \"DailyWeeklyQuestsWindow(Clone)\" 5", "dailies");
    EXPECT_EQ(failure, "");
    EXPECT_NE(context.World().Engine().Scenes().FindFirstObjectOfType<DailyWeeklyQuestsWindow>(), nullptr);
}

TEST_F(DailiesButtonTests, ALockedDisplayLockHidesTheIconAndAnOpenOneKeepsIt) {
    ASSERT_NE(button, nullptr);
    auto locked = std::make_shared<ByCompletedWavesLock>();
    // A first launch has completed no waves, so a need of 50 keeps this lock closed, while the 0
    // used further down is met at once.
    locked->Wave = 50;
    DailiesButton& hidden = IconLockedBy(locked);
    EXPECT_FALSE(hidden.Enabled());
    EXPECT_FALSE(hidden.GetObject().ActiveSelf());

    auto open = std::make_shared<ByCompletedWavesLock>();
    open->Wave = 0;
    DailiesButton& shown = IconLockedBy(open);
    EXPECT_TRUE(shown.Enabled());
    EXPECT_TRUE(shown.GetObject().ActiveSelf());
    EXPECT_TRUE(shown.PoiEnabled()) << "its badge follows the quests like the shipped icon's";
}

}  // namespace
}  // namespace game
