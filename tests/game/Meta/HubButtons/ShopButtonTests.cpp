/*
 * Checks when the hub buttons show their badges. Make builds a shop button over three cells, and
 * the tests then flip the cells' flags or the lock and run frames to see whether the badge
 * follows. The lock and the set of watched cells are settled when the button starts, so both must
 * be arranged before Make activates it.
 */
#include "game/Meta/HubButtons/ShopButton.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/SceneObject.h"
#include "game/Meta/HubButtons/MainButton.h"
#include "game/Progress/Economy/Locks/ILocksResolver.h"
#include "tests/support/HeadlessWorld.h"

namespace {

class SwitchedLocks final : public game::ILocksResolver {
public:
    // The lock passed in is ignored, so one flag answers for whichever lock a button asks about.
    bool IsUnlocked(const game::Lock*) override { return open; }
    bool open = true;
};

// A shop cell whose badge the test switches.
class BadgeCell : public engine::Component, public game::IShopElementWithPoi {
public:
    bool IsPoiOn() const override { return on; }
    bool on = false;
};

// The shop's content with three cells, the last one inactive, and the shop button over it.
struct ShopButtonTests : ::testing::Test {
    testing_support::HeadlessWorld world;
    SwitchedLocks locks;
    engine::SceneObject* content = nullptr;
    BadgeCell* cells[3] = {};
    game::ShopButton* button = nullptr;

    void Make(bool withLock) {
        content = &engine::SceneObject::Create("ShopContent");
        for (int i = 0; i < 3; ++i)
            cells[i] =
                &engine::SceneObject::Create("Cell", &content->GetTransform()).AddComponent<BadgeCell>();
        // Switched off before the button starts, which is what keeps this cell out of the watched
        // set.
        cells[2]->GetObject().SetActive(false);
        engine::SceneObject& object = engine::SceneObject::Create("ShopButton");
        // The object stays inactive while its references, lock and resolver are set; activating it
        // earlier could start the button half wired.
        object.SetActive(false);
        button = &object.AddComponent<game::ShopButton>();
        button->_poiDefault = engine::SceneObject::Create("PoiDefault", &object.GetTransform());
        button->_poiSelected = engine::SceneObject::Create("PoiSelected", &object.GetTransform());
        button->_shopContent = *content;
        if (withLock) button->_lock = std::make_shared<game::Lock>();
        button->Inject(&locks);
        object.SetActive(true);
        world.Frames(1);
    }
    // Shown and Hidden each need both badge objects to agree, so a state with only one of them lit
    // satisfies neither.
    bool Shown() const { return button->_poiDefault->ActiveSelf() && button->_poiSelected->ActiveSelf(); }
    bool Hidden() const { return !button->_poiDefault->ActiveSelf() && !button->_poiSelected->ActiveSelf(); }
};

TEST_F(ShopButtonTests, TheBadgeFollowsTheActiveCellsEveryFrame) {
    Make(true);
    EXPECT_EQ(button->ShopElementCount(), 2u);
    EXPECT_TRUE(Hidden());
    cells[1]->on = true;
    world.Frames(1);
    EXPECT_TRUE(Shown());
    cells[1]->on = false;
    // A cell inactive when the button started is not watched.
    cells[2]->on = true;
    world.Frames(1);
    EXPECT_TRUE(Hidden());
}

TEST_F(ShopButtonTests, ALockClosedAtStartKeepsTheBadgeHiddenForTheVisit) {
    locks.open = false;
    Make(true);
    cells[0]->on = true;
    // Opening the lock after the start must change nothing, even with a lit cell and two more
    // frames.
    locks.open = true;
    world.Frames(2);
    EXPECT_TRUE(Hidden());
}

TEST_F(ShopButtonTests, ADestroyedCellIsSkipped) {
    Make(false);
    // The cell is lit and then destroyed before the next frame, so its flag must no longer count;
    // the remaining cells are off.
    cells[0]->on = true;
    engine::DestroyImmediate(cells[0]->GetObject());
    world.Frames(1);
    EXPECT_TRUE(Hidden());
}

TEST(MainButtonTests, ALockedHomeButtonShowsNothingWithoutAClaimableMainQuest) {
    testing_support::HeadlessWorld world;
    SwitchedLocks locks;
    locks.open = false;
    engine::SceneObject& object = engine::SceneObject::Create("MainButton");
    object.SetActive(false);
    auto& button = object.AddComponent<game::MainButton>();
    // Only the default badge is assigned here, so the button has to start without a selected one.
    button._poiDefault = engine::SceneObject::Create("PoiDefault", &object.GetTransform());
    button._lock = std::make_shared<game::Lock>();
    button.Inject(&locks);
    object.SetActive(true);
    world.Frames(1);
    EXPECT_FALSE(button.IsPoiOn());
    EXPECT_FALSE(button._poiDefault->ActiveSelf());
}

}  // namespace
