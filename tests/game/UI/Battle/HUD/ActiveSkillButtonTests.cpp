/*
 * Tests the HUD button of an active skill: a press activates the skill if its condition is open,
 * and a published SkillUsedEvent starts the cooldown overlay. The two are separate here, as the
 * test skill announces nothing and the tests publish the event themselves. The overlay drains over
 * the skill's Cooldown in game time, while the bounce at the end runs on real time, so the tests
 * change the time scale between steps.
 */
#include "game/UI/Battle/HUD/ActiveSkillButton.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Time.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/messaging/IPublisher.h"
#include "engine/scene/SceneObject.h"
#include "game/Data/Locks/ByCompletedWavesLock.h"
#include "tests/game/Battle/Units/Support/UnitsTestContext.h"

namespace {

using namespace game;

// Activate just counts, so a press alone starts no cooldown. The times waited in the tests are
// worked out from the two seconds returned by Cooldown.
class CountingSkill final : public IPartActiveSkill<PartActiveSkillData> {
public:
    const PartActiveSkillData& Data() const override { return data; }
    float Cooldown() const override { return 2; }
    void Activate() override { ++activations; }
    PartActiveSkillData data;
    int activations = 0;
};

// A skill button of the HUD over a skill with a two-second cooldown; using the skill is announced as
// the skills announce it.
class ActiveSkillButtonTests : public ::testing::Test {
protected:
    ActiveSkillButtonTests() {
        skill.data.Condition = lock;
        engine::SceneObject& object = engine::SceneObject::Create("Skill");
        object.AddRectTransform();
        button = &object.AddComponent<ActiveSkillButton>();
        button->_button =
            &engine::SceneObject::Create("Press", &object.GetTransform()).AddComponent<engine::Button>();
        engine::SceneObject& overlay = engine::SceneObject::Create("Overlay", &object.GetTransform());
        overlay.AddRectTransform();
        button->_overlay = &overlay.AddComponent<engine::Image>();
        button->_coldownAnimationTime = 0.3f;
        context.Root().Inject(*button);
        button->Initialize(skill);
        context.World().Frames(1);
    }
    ~ActiveSkillButtonTests() override { engine::Time::SetTimeScale(1); }
    // The event carries the skill's address, by which the button can tell its own skill from
    // another.
    void Use() { context.Publisher<SkillUsedEvent>().Publish(SkillUsedEvent{&skill}); }
    bool Ready() const {
        return button->_button->Interactable() && !button->_overlay->GetObject().ActiveSelf();
    }
    float Fill() const { return button->_overlay->FillAmount(); }

    units_test::UnitsTestContext context;
    std::shared_ptr<ByCompletedWavesLock> lock = std::make_shared<ByCompletedWavesLock>();
    CountingSkill skill;
    ActiveSkillButton* button = nullptr;
};

TEST_F(ActiveSkillButtonTests, APressFiresTheSkillOnlyWhileItsConditionIsOpen) {
    EXPECT_TRUE(Ready());
    // Locks are known by address: one in this set counts as closed, and clearing the set opens the
    // condition again.
    context.Locks().closed = {lock.get()};
    button->_button->Press();
    EXPECT_EQ(skill.activations, 0);
    context.Locks().closed.clear();
    button->_button->Press();
    EXPECT_EQ(skill.activations, 1);
}

TEST_F(ActiveSkillButtonTests, AUseDrainsTheOverlayOnGameTimeThenTheButtonIsReadyAgain) {
    Use();
    EXPECT_FALSE(Ready());
    EXPECT_FLOAT_EQ(Fill(), 1);
    context.World().Seconds(1.0);
    EXPECT_NEAR(Fill(), 0.5f, 0.02f);
    engine::Time::SetTimeScale(0);
    context.World().Seconds(5.0);
    EXPECT_NEAR(Fill(), 0.5f, 0.02f) << "a pause holds the cooldown";
    engine::Time::SetTimeScale(2);
    // Half the drain is left, one second of game time; 0.55 real seconds at double speed cover
    // 1.1.
    context.World().Seconds(0.55);
    EXPECT_TRUE(Ready()) << "a faster battle drains faster";
}

TEST_F(ActiveSkillButtonTests, AnotherSkillsUseIsIgnoredAndASecondUseRestartsTheDrainFromFull) {
    CountingSkill other;
    context.Publisher<SkillUsedEvent>().Publish(SkillUsedEvent{&other});
    EXPECT_TRUE(Ready());
    Use();
    context.World().Seconds(1.5);
    // The first drain would end 0.5 seconds from here and the restarted one ends after 2, so the
    // button is still busy at 1.0 and ready at 2.1.
    Use();
    EXPECT_FLOAT_EQ(Fill(), 1);
    EXPECT_FALSE(Ready());
    context.World().Seconds(1.0);
    EXPECT_FALSE(Ready()) << "the first drain no longer ends the cooldown";
    context.World().Seconds(1.1);
    EXPECT_TRUE(Ready());
}

TEST_F(ActiveSkillButtonTests, ReadyAgainTheButtonBouncesOnRealTime) {
    Use();
    // Just 0.05 past the cooldown, so the bounce is still under way when the game is paused.
    context.World().Seconds(2.05);
    ASSERT_TRUE(Ready());
    engine::Time::SetTimeScale(0);
    context.World().Seconds(0.1);
    EXPECT_GT(button->GetTransform().LocalScale().x, 1.0f) << "growing while the game is paused";
    context.World().Seconds(0.4);
    EXPECT_FLOAT_EQ(button->GetTransform().LocalScale().x, 1.0f);
}

}  // namespace
