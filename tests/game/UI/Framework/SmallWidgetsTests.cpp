/*
 * Checks small interface widgets by building them on scene objects, filling their fields by hand
 * and reading the text, colour, sprite or sibling order that results. Several are kept inactive
 * until their fields are complete. The locked button and the effects layer go through the window
 * manager and its templates, while the stat view uses a unit context with its own container and
 * event publishers. A headless world moves time on where a widget needs frames; other calls are
 * checked directly.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/messaging/MessagingRegistration.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "game/Battle/Player/IdleStatUtil.h"
#include "game/Battle/Player/PlayerMeta.h"
#include "game/Battle/Skills/PassiveSkillsController.h"
#include "game/Battle/Skills/ShieldedHealthPassiveSkill.h"
#include "game/Data/Locks/ByCompletedWavesLock.h"
#include "game/UI/Framework/ColorChangeByTime.h"
#include "game/UI/Framework/EndlessBackground.h"
#include "game/UI/Framework/FixedParamStatView.h"
#include "game/UI/Framework/Idle/PopUps/PopUpWithParams.h"
#include "game/UI/Framework/LockedButton.h"
#include "game/UI/Framework/RotationTouchHandler.h"
#include "game/UI/Framework/SpriteAnimationUI.h"
#include "game/UI/Framework/TimeLimitationView.h"
#include "game/UI/Framework/VFXContainer.h"
#include "game/Utils/Extensions/FormatExtensions.h"
#include "tests/game/Battle/Units/Support/UnitsTestContext.h"
#include "tests/game/Core/App/Meta/Support/MetaFakes.h"
#include "tests/game/UI/Framework/Support/UiWorld.h"
#include "tests/game/Utils/Support/LogCapture.h"

using ui_test_support::UiWorld;

TEST(TimeLimitationViewTests, TheTimeLeftRunsToTheNextDayMondayOrFirstOfTheMonth) {
    using engine::DateTime;
    using engine::TimeSpan;
    using game::LimitedBy;
    struct Case {
        LimitedBy limitedBy;
        DateTime now;
        TimeSpan left;
    };
    // The weekly rows sit around Monday 6 May 2024: Sunday 23:00 leaves one hour, while Monday
    // 00:30 already counts to 13 May, which is 6 days and 23.5 hours. The last row crosses the
    // year: from midnight on 31 December a full 24 hours remain.
    const std::vector<Case> cases = {
        {LimitedBy::Daily, DateTime(2024, 5, 6, 12, 0, 0), TimeSpan::FromHours(12)},
        {LimitedBy::Weekly, DateTime(2024, 5, 5, 23, 0, 0), TimeSpan::FromHours(1)},
        {LimitedBy::Weekly, DateTime(2024, 5, 6, 0, 30, 0), TimeSpan::FromHours(6 * 24 + 23.5)},
        {LimitedBy::Weekly, DateTime(2024, 5, 8, 12, 0, 0), TimeSpan::FromHours(4 * 24 + 12)},
        {LimitedBy::Monthly, DateTime(2024, 1, 31, 18, 0, 0), TimeSpan::FromHours(6)},
        {LimitedBy::Monthly, DateTime(2024, 12, 31, 0, 0, 0), TimeSpan::FromHours(24)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.now.ToString());
        EXPECT_EQ(game::TimeLimitationView::TimeLeft(c.limitedBy, c.now), c.left);
    }
    EXPECT_THROW(game::TimeLimitationView::TimeLeft(static_cast<LimitedBy>(7), DateTime(2024, 1, 1)),
                 engine::NotImplementedException);
}

TEST(TimeLimitationViewTests, EveryFrameWritesTheShortTimeLeftIntoItsFormat) {
    // Sunday 21:30 under a weekly limit leaves 2 hours 30 minutes to Monday midnight, written as
    // 02h 30m in place of {0}. The clock is declared before the world, so it is destroyed after
    // it.
    meta_test_support::FakeTimeProvider clock(engine::DateTime(2024, 5, 5, 21, 30, 0));
    UiWorld ui(std::map<std::string, std::string, std::less<>>{{"ResetIn", "Resets in {0}"}});
    engine::SceneObject& root = engine::SceneObject::Create("Countdown");
    auto& view = root.AddComponent<game::TimeLimitationView>();
    view._timer = &root.AddComponent<engine::Text>();
    view._format = "ResetIn";
    view._limitedBy = game::LimitedBy::Weekly;
    view.Inject(clock, ui.Localization());
    ui.Frames(1);
    EXPECT_EQ(view._timer->GetText(), "Resets in 02h 30m");
}

class LockedButtonTests : public ::testing::Test {
protected:
    // Both texts take the popup value at {0}; without a lock it adds nothing, so the first reads
    // Coming soon.
    LockedButtonTests() : ui({{"ComingSoon", "Coming soon{0}"}, {"WaveLock", "Unlocks after wave {0}"}}) {
        ui.AddTemplate("PopUpWithParams", [](engine::SceneObject& root) {
            auto& toast = root.AddComponent<game::PopUpWithParams>();
            toast._canvasGroup = &root.AddComponent<engine::CanvasGroup>();
            toast._text = &UiWorld::Child(root, "Text").AddComponent<engine::Text>();
        });
        engine::SceneObject& root = UiWorld::Child(ui.Manager().GetObject(), "Locked");
        button = &root.AddComponent<game::LockedButton>();
        button->Inject(nullptr, &ui.Manager());
    }
    // A popup that exists but is hidden counts as no toast. ActiveInHierarchy also looks at the
    // parents, so one under an inactive parent is hidden too.
    std::string Toast() {
        game::PopUpWithParams* toast = ui.Manager().Get<game::PopUpWithParams>();
        return toast && toast->GetObject().ActiveInHierarchy() ? toast->_text->GetText() : "";
    }

    UiWorld ui;
    game::LockedButton* button = nullptr;
};

TEST_F(LockedButtonTests, WithoutAResolverTheButtonIsLockedAndShowsItsPopUpInsteadOfTheAction) {
    int runs = 0;
    button->SetActionForUnlockedState([&runs] { ++runs; });
    EXPECT_FALSE(button->IsUnlocked());
    button->ActionOrLockedPopup();
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(Toast(), "Coming soon");
}

TEST_F(LockedButtonTests, ACompletedWavesLockShowsTheLastWaveToPass) {
    auto lock = std::make_shared<game::ByCompletedWavesLock>();
    // The lock holds the wave that opens the button, while the popup names the last one to finish
    // before it: 21 gives 20.
    lock->Wave = 21;
    button->_lock = lock;
    button->localizationKeyForLockedPopup = "WaveLock";
    EXPECT_EQ(button->GetValueForPopup(), "20");
    button->ShowLockedPopup();
    EXPECT_EQ(Toast(), "Unlocks after wave 20");
    button->_lock = std::make_shared<game::Lock>();
    EXPECT_EQ(button->GetValueForPopup(), "");
}

TEST(SmallWidgetsTests, AFlipBookRotatesItsSpritesAlongTheImagesAtEachSwap) {
    UiWorld ui;
    engine::SceneObject& root = engine::SceneObject::Create("FlipBook");
    // Inactive while the fields are filled, so the component starts with its images, sprites and
    // delay in place.
    root.SetActive(false);
    auto& flipBook = root.AddComponent<game::SpriteAnimationUI>();
    std::vector<engine::SpritePtr> sprites;
    for (int i = 0; i < 3; ++i) {
        sprites.push_back(std::make_shared<engine::Sprite>());
        flipBook.images.emplace_back(
            &UiWorld::Child(root, "Image" + std::to_string(i)).AddComponent<engine::Image>());
    }
    flipBook.sprites = sprites;
    flipBook.spriteSwapDelayTime = 0.5f;
    root.SetActive(true);
    // Turns each image's sprite back into its index by comparing pointers. An image with an
    // unknown sprite adds nothing, so the list comes out short and the comparison fails.
    auto shown = [&flipBook, &sprites] {
        std::vector<int> indices;
        for (const auto& image : flipBook.images) {
            for (int i = 0; i < 3; ++i) {
                if (image->GetSprite() == sprites[i]) indices.push_back(i);
            }
        }
        return indices;
    };
    ui.Frames(1);
    EXPECT_EQ(shown(), (std::vector<int>{0, 1, 2}));
    // Each step is a little longer than the 0.5 second delay, so 0.55 and 1.1 seconds contain one
    // and two swaps. After n swaps image i shows sprite (i + n) % 3: image 2 shows sprite 0 after
    // one swap and sprite 1 after two.
    ui.Seconds(0.55);
    EXPECT_EQ(shown(), (std::vector<int>{1, 2, 0}));
    ui.Seconds(0.55);
    EXPECT_EQ(shown(), (std::vector<int>{2, 0, 1}));
}

TEST(SmallWidgetsTests, AFlipBookWithoutSpritesAndABackgroundAtAFlatAngleFailAtStartNamingTheirObject) {
    UiWorld ui;
    game::test::LogCapture log;
    engine::SceneObject::Create("EmptyFlipBook").AddComponent<game::SpriteAnimationUI>();
    for (float angle : {0.0f, 90.0f, -90.0f}) {
        engine::SceneObject& back = engine::SceneObject::Create("FlatBackground");
        back.AddComponent<engine::Image>();
        back.AddComponent<game::EndlessBackground>()._angleDegrees = angle;
    }
    ui.Frames(1);
    int flipBook = 0, background = 0;
    // The failures are read from the log because they do not reach the test as exceptions, and one
    // failing component does not keep the others from starting. The three backgrounds share a
    // name, so three entries are expected for it, one per angle.
    for (const auto& entry : log.Entries()) {
        if (entry.message.find("EmptyFlipBook") != std::string::npos) ++flipBook;
        if (entry.message.find("FlatBackground") != std::string::npos) ++background;
    }
    EXPECT_EQ(flipBook, 1);
    EXPECT_EQ(background, 3);
}

TEST(SmallWidgetsTests, AColourRunsToTheSecondColourAndBackInItsTransitionTime) {
    UiWorld ui;
    engine::SceneObject& root = engine::SceneObject::Create("Pulse");
    root.SetActive(false);
    auto& pulse = root.AddComponent<game::ColorChangeByTime>();
    pulse.image = &root.AddComponent<engine::Image>();
    pulse.firstColor = engine::Color(1, 0, 0, 1);
    pulse.secondColor = engine::Color(0, 0, 1, 1);
    pulse.transitionSpeed = 1;
    root.SetActive(true);
    // With a transition of one second, red and blue are both near 0.5 halfway. At 1.1 seconds the
    // colour has passed blue and come back a tenth, so blue is about 0.9, and at 2 seconds it is
    // red again. The tolerances leave room for time passing in whole frames.
    ui.Seconds(0.5);
    EXPECT_NEAR(pulse.image->GetColor().r, 0.5f, 0.05f);
    EXPECT_NEAR(pulse.image->GetColor().b, 0.5f, 0.05f);
    ui.Seconds(0.6);
    EXPECT_NEAR(pulse.image->GetColor().b, 0.9f, 0.1f) << "at the second colour it turns back";
    ui.Seconds(0.9);
    EXPECT_NEAR(pulse.image->GetColor().r, 1.0f, 0.15f);
}

TEST(SmallWidgetsTests, TheEffectsLayerGoesBehindItsSiblingsWhenShownAndDragsBecomeSwipes) {
    UiWorld ui;
    ui.AddTemplate("VFXContainer", [](engine::SceneObject& root) {
        // Front is created before Effects, which would leave Effects at index 1; finding it at 0
        // below shows that it was moved.
        UiWorld::Child(root, "Front");
        auto& layer = root.AddComponent<game::VFXContainer>();
        layer.container = UiWorld::Child(root, "Effects").GetRectTransform();
    });
    game::VFXContainer& layer = ui.Manager().Show<game::VFXContainer>();
    ASSERT_NE(layer.Container(), nullptr);
    EXPECT_EQ(layer.Container()->GetSiblingIndex(), 0);

    game::InputProvider input;
    std::vector<engine::Vector2> swipes;
    input.SubscribeSwipe([&swipes](engine::Vector2 swipe) { swipes.push_back(swipe); });
    game::RotationTouchHandler& handler =
        engine::SceneObject::Create("Preview").AddComponent<game::RotationTouchHandler>();
    handler.Inject(&input);
    engine::PointerEventData drag;
    drag.delta = {12, -3};
    // The drag reaches the swipe subscriber within this call, with its size and signs kept.
    handler.OnDrag(drag);
    ASSERT_EQ(swipes.size(), 1u);
    EXPECT_EQ(swipes[0].x, 12);
    EXPECT_EQ(swipes[0].y, -3);
}

namespace small_widgets_tests {

// Answers for one stat and gives 0 for the others, so a view bound to the wrong type shows a
// different number. Changing the value notifies nobody; the view keeps its old text until an event
// makes it read again.
class FixedStats : public game::IdleStatUtil {
public:
    float GetStatValue(game::ParamType type) const override {
        return type == game::ParamType::MaxHealth ? value : 0;
    }
    float value = 0;
};

}  // namespace small_widgets_tests

TEST(SmallWidgetsTests, AStatViewFollowsTheEquipmentAndShowsDecimalsFromTenThousand) {
    small_widgets_tests::FixedStats stats;
    game::PassiveSkillsController skills;
    units_test::UnitsTestContext units([&](engine::ContainerBuilder& builder) {
        builder.RegisterInstance<game::IdleStatUtil>(stats);
        builder.RegisterInstance(skills);
    });
    units.Equip(game::EquipType::PartBody, game::PartType::Body, {{game::ParamType::MaxHealth, 100}}, "Body");
    auto& player = engine::SceneObject::Create("Player").AddComponent<game::PlayerMeta>();
    units.Root().Inject(player);
    player.Init();
    // The player has to exist before it can be registered, so it goes into a child scope made
    // afterwards, and the view is injected from there.
    std::unique_ptr<engine::Container> ui = units.Root().CreateChild(
        [&](engine::ContainerBuilder& builder) { builder.RegisterInstance<game::PlayerMeta>(player); });

    stats.value = 1234.5f;
    engine::SceneObject& root = engine::SceneObject::Create("Health");
    root.SetActive(false);
    auto& view = root.AddComponent<game::FixedParamStatView>();
    view._paramType = game::ParamType::MaxHealth;
    view._value = &root.AddComponent<engine::Text>();
    view._alternativeIcon = &UiWorld::Child(root, "Shield");
    ui->Inject(view);
    root.SetActive(true);
    units.World().Frames(1);
    EXPECT_EQ(view._value->GetText(), game::FormatExtensions::Prettify(1234.5f, false, false, true));
    EXPECT_FALSE(view._alternativeIcon->ActiveSelf());

    stats.value = 12345.5f;
    const game::ShieldedHealthPassiveSkillData shieldData;
    skills.AddSkill(std::make_unique<game::ShieldedHealthPassiveSkill>(
        shieldData, 50.0f, game::PartTier::Tier1, nullptr, game::EquipType::Gadget1));
    // No frame runs between publishing and the checks, so the view must refresh within the event.
    // The skill is added first because that refresh also decides whether the icon shows.
    units.Publisher<game::EquipmentChanged>().Publish({});
    EXPECT_EQ(view._value->GetText(), game::FormatExtensions::Prettify(12345.5f));
    // Guards the check above, which would prove nothing about the change of format if both formats
    // gave the same text for this value.
    EXPECT_NE(view._value->GetText(), game::FormatExtensions::Prettify(12345.5f, false, false, true));
    EXPECT_TRUE(view._alternativeIcon->ActiveSelf());

    // An effect on the player refreshes the value; one on another unit does not.
    stats.value = 7;
    // The stat already answers 7 here, so a refresh caused by the wrong unit would show up as a
    // changed text.
    units.Publisher<game::EffectAddedEvent>().Publish({.Unit = &units.SpawnEnemy("Other")});
    EXPECT_EQ(view._value->GetText(), game::FormatExtensions::Prettify(12345.5f));
    units.Publisher<game::EffectAddedEvent>().Publish({.Unit = &player});
    EXPECT_EQ(view._value->GetText(), game::FormatExtensions::Prettify(7.0f, false, false, true));
}
