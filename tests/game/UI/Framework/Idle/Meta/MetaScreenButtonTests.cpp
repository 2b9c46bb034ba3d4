/*
 * Checks that a button shows its badges only while its lock is open, and that asking for its
 * pop-up puts the lock's localised conditions into a toast. The fixture builds the button, lock
 * and toast by hand under one inactive object, injects fakes, and activates the object once the
 * wiring is complete. Tests then set the lock's conditions and the shared open flag, call the
 * button and read the badges or the toast text.
 */
#include "game/UI/Framework/Idle/Meta/MetaScreenButton.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/Progress/Economy/Locks/ILocksResolver.h"
#include "game/UI/Framework/Idle/PopUps/NoAdPopUp.h"
#include "tests/game/Utils/Support/FakeLocalizationManager.h"
#include "tests/support/HeadlessWorld.h"

namespace {

// Gives the same answer for whichever lock is asked about, so the conditions of a lock open and
// close together. It starts closed.
class SwitchedLocks final : public game::ILocksResolver {
public:
    bool IsUnlocked(const game::Lock*) override { return open; }
    bool open = false;
};

// The name leads to the text through the key name plus _desc: Waves finds Waves_desc, which reads
// Reach wave 15.
std::shared_ptr<game::Lock> Named(const std::string& name) {
    auto lock = std::make_shared<game::Lock>();
    lock->SetName(name);
    return lock;
}

// The modes button: two badges, a lock with its conditions and a toast for the lock's text.
struct MetaScreenButtonTests : ::testing::Test {
    testing_support::HeadlessWorld world;
    SwitchedLocks locks;
    game::test::FakeLocalizationManager localization{
        {{"Waves_desc", "Reach wave 15"}, {"Tutorial_desc", "Finish the tutorial"}}};
    game::MetaScreenButton* button = nullptr;
    game::LockByCondition* lock = nullptr;
    game::NoAdPopUp* toast = nullptr;
    engine::Text* toastText = nullptr;

    explicit MetaScreenButtonTests() {
        engine::SceneObject& object = engine::SceneObject::Create("ModesButton");
        // Components wake when their object becomes active, so it stays off until the fields and
        // injected services are set.
        object.SetActive(false);
        button = &object.AddComponent<game::MetaScreenButton>();
        for (const char* name : {"PoiDefault", "PoiSelected"})
            button->_poi.push_back(engine::SceneObject::Create(name, &object.GetTransform()));
        lock = &object.AddComponent<game::LockByCondition>();
        lock->Inject(locks);
        button->_lockByCondition = *lock;
        engine::SceneObject& toastObject = engine::SceneObject::Create("Toast", &object.GetTransform());
        toast = &toastObject.AddComponent<game::NoAdPopUp>();
        toast->Inject(localization);
        toastText =
            &engine::SceneObject::Create("Text", &toastObject.GetTransform()).AddComponent<engine::Text>();
        toast->_text = *toastText;
        button->_popUpText = *toast;
        button->Inject(&localization);
        object.SetActive(true);
        world.Frames(1);
    }
    int ShownBadges() const {
        int shown = 0;
        for (const auto& poi : button->_poi) shown += poi->ActiveSelf() ? 1 : 0;
        return shown;
    }
};

TEST_F(MetaScreenButtonTests, BadgesFollowTheValueOnlyWhileUnlocked) {
    struct Case {
        bool open;
        bool value;
        int shown;
    };
    lock->conditions = {Named("Waves")};
    // Badges need both an open lock and a true value, so just the first of the four rows shows the
    // two of them.
    const Case cases[] = {{true, true, 2}, {true, false, 0}, {false, true, 0}, {false, false, 0}};
    for (const Case& c : cases) {
        locks.open = c.open;
        button->SetPoiActive(c.value);
        EXPECT_EQ(ShownBadges(), c.shown) << c.open << c.value;
    }
    // No conditions count as unlocked.
    lock->conditions.clear();
    // The flag is still closed from the last row, so the badges can show only because an empty
    // list has no lock to fail on.
    button->SetPoiActive(true);
    EXPECT_EQ(ShownBadges(), 2);
}

TEST_F(MetaScreenButtonTests, ALockedTapShowsTheConditionsJoinedByCommas) {
    lock->conditions = {Named("Waves"), Named("Tutorial")};
    button->ShowPopUp();
    EXPECT_EQ(toastText->GetText(), "Reach wave 15, Finish the tutorial");
    EXPECT_TRUE(toast->GetObject().ActiveSelf());
}

TEST_F(MetaScreenButtonTests, WithoutConditionsTheTapShowsNothing) {
    // Switched off beforehand, so that finding it inactive afterwards proves the call did not show
    // it.
    toast->GetObject().SetActive(false);
    button->ShowPopUp();
    EXPECT_FALSE(toast->GetObject().ActiveSelf());
    EXPECT_EQ(toastText->GetText(), "");
}

}  // namespace
