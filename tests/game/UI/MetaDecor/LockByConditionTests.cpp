/*
 * Runs a lock component against a fake resolver and real message brokers, and reads the result
 * from two objects, one active while locked and the other once unlocked. Changing the resolver's
 * answer has no effect by itself: the component asks again at start, after a tutorial step, after
 * a change of the chair or when Check is called. The tests therefore set the answer first and then
 * trigger a check.
 */
#include "game/UI/MetaDecor/LockByCondition.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/messaging/MessageBroker.h"
#include "engine/scene/SceneObject.h"
#include "game/Progress/Economy/Locks/ILocksResolver.h"
#include "tests/game/Utils/Support/LogCapture.h"
#include "tests/support/HeadlessWorld.h"

namespace {

// Every lock open or every lock closed; counts the questions.
class SwitchedLocks final : public game::ILocksResolver {
public:
    // Ignores which lock is asked about, so several conditions on one component always agree.
    bool IsUnlocked(const game::Lock*) override {
        ++asked;
        return open;
    }
    bool open = false;
    int asked = 0;
};

// A lock component with one object in each list, started in a headless frame.
struct LockByConditionTests : ::testing::Test {
    testing_support::HeadlessWorld world;
    SwitchedLocks locks;
    engine::MessageBroker<game::EquipmentChanged> equipment;
    engine::MessageBroker<game::TutorialStepUpdated> tutorial;
    engine::SceneObject* whileLocked = nullptr;
    engine::SceneObject* onceUnlocked = nullptr;

    game::LockByCondition& Make(int conditions) {
        engine::SceneObject& object = engine::SceneObject::Create("ChairSlotLock");
        // Inactive until the lists, the conditions and the injected services are in place, because
        // the first check runs at start.
        object.SetActive(false);
        whileLocked = &engine::SceneObject::Create("Padlock", &object.GetTransform());
        onceUnlocked = &engine::SceneObject::Create("Slot", &object.GetTransform());
        auto& lock = object.AddComponent<game::LockByCondition>();
        // "True" in these list names is the unlocked answer: this list is hidden when the check
        // passes, the next one when it fails.
        lock.hideWhenTrueOpenWhenFalseGo = {*whileLocked};
        lock.hideWhenFalseOpenWhenTrueGo = {*onceUnlocked};
        for (int i = 0; i < conditions; ++i) lock.conditions.push_back(std::make_shared<game::Lock>());
        lock.Inject(locks, &equipment, &tutorial);
        object.SetActive(true);
        world.Frames(1);
        return lock;
    }
    // Both objects must agree. If only one of the lists were switched, neither Locked nor Unlocked
    // would hold.
    bool Locked() const { return whileLocked->ActiveSelf() && !onceUnlocked->ActiveSelf(); }
    bool Unlocked() const { return !whileLocked->ActiveSelf() && onceUnlocked->ActiveSelf(); }
};

TEST_F(LockByConditionTests, NoConditionsCountAsUnlocked) {
    game::LockByCondition& lock = Make(0);
    EXPECT_TRUE(lock.IsUnlocked());
    EXPECT_TRUE(Unlocked());
    // The resolver is still closed here, so the unlocked result can only come from having nothing
    // to ask.
    EXPECT_EQ(locks.asked, 0);
}

TEST_F(LockByConditionTests, ChecksAtStartAndAfterTutorialStepsAndChairChangesOnly) {
    game::LockByCondition& lock = Make(2);
    EXPECT_TRUE(Locked());
    locks.open = true;
    // A weapon changes: no check.
    equipment.Publish(game::EquipmentChanged{game::EquipType::MainWeapon, false});
    // The resolver already says open, so a check would have flipped the objects. Staying locked
    // shows that none ran.
    EXPECT_TRUE(Locked());
    // The chair changes: checked.
    equipment.Publish(game::EquipmentChanged{game::EquipType::PartBody, false});
    EXPECT_TRUE(Unlocked());
    locks.open = false;
    tutorial.Publish(game::TutorialStepUpdated{});
    EXPECT_TRUE(Locked());
    EXPECT_FALSE(lock.IsUnlocked());
}

TEST_F(LockByConditionTests, AnEmptyEntryIsLoggedAndTheOthersStillFollow) {
    game::LockByCondition& lock = Make(1);
    // Placed in front of the valid entry, so the loop has to get past the empty one to reach the
    // padlock.
    lock.hideWhenTrueOpenWhenFalseGo.insert(lock.hideWhenTrueOpenWhenFalseGo.begin(),
                                            engine::Ref<engine::SceneObject>());
    // The list still holds a reference to this object, which counts as null once the object is
    // destroyed.
    engine::DestroyImmediate(*onceUnlocked);
    engine::SceneObject& second = engine::SceneObject::Create("Glow", &lock.GetTransform());
    lock.hideWhenFalseOpenWhenTrueGo.push_back(second);
    locks.open = true;
    game::test::LogCapture log;
    lock.Check();
    // One error for each list. The test stops here on a mismatch, because the entries are read by
    // index next.
    ASSERT_EQ(log.Count(engine::LogType::Error), 2);
    EXPECT_EQ(log.Entries()[0].message, "Null object in ChairSlotLock-hideWhenTrueOpenWhenFalseGo");
    EXPECT_EQ(log.Entries()[1].message, "Null object in ChairSlotLock-hideWhenFalseOpenWhenTrueGo");
    EXPECT_FALSE(whileLocked->ActiveSelf());
    EXPECT_TRUE(second.ActiveSelf());
}

TEST_F(LockByConditionTests, AfterDestructionMessagesChangeNothing) {
    game::LockByCondition& lock = Make(1);
    engine::DestroyImmediate(lock.GetObject());
    locks.open = true;
    EXPECT_NO_THROW(equipment.Publish(game::EquipmentChanged{game::EquipType::PartBody, false}));
    EXPECT_NO_THROW(tutorial.Publish(game::TutorialStepUpdated{}));
    // The single question comes from the start-up check of the one condition. A subscription that
    // outlived the component would raise the count.
    EXPECT_EQ(locks.asked, 1);
}

}  // namespace
