/*
 * Runs tweens on the alpha, colour and fill amount of UI components and checks them halfway and at
 * the end. The fixture's Frames drives the time, with 60 frames to a second. The second test
 * checks that a tween can be found by its component and stops when that component is destroyed.
 */
#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "engine/tween/GraphicTweens.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "tests/engine/tween/TweenTestSupport.h"

using namespace engine;

class GraphicTweensTests : public tween_tests::TweenFixture {};

TEST_F(GraphicTweensTests, FadesColoursAndFillsOfUiComponents) {
    SceneObject& panel = SceneObject::Create("Panel");
    panel.AddRectTransform();
    auto& group = panel.AddComponent<CanvasGroup>();
    auto& image = panel.AddComponent<Image>();
    image.SetColor({1, 1, 1, 1});
    image.SetFillAmount(1);
    SceneObject& other = SceneObject::Create("Other");
    other.AddRectTransform();
    auto& tinted = other.AddComponent<Image>();

    // Linear easing makes the halfway value the plain average of start and target.
    TweenFade(group, 0, 0.5f).SetEase(Ease::Linear);
    TweenFade(image, 0.5f, 0.5f).SetEase(Ease::Linear);
    TweenFillAmount(image, 0.25f, 0.5f).SetEase(Ease::Linear);
    TweenColor(tinted, {1, 0, 0, 1}, 0.5f).SetEase(Ease::Linear);
    // Half of the 0.5 seconds: the group goes from 1 to 0.5, the image's alpha to 0.75 and its
    // fill from 1 towards 0.25 to 0.625.
    Frames(15);
    EXPECT_NEAR(group.Alpha(), 0.5f, 1e-5);
    EXPECT_NEAR(image.GetColor().a, 0.75f, 1e-5);
    EXPECT_EQ(image.GetColor().g, 1);  // a fade leaves the other channels alone
    EXPECT_NEAR(image.FillAmount(), 0.625f, 1e-5);
    EXPECT_NEAR(tinted.GetColor().g, 0.5f, 1e-5);
    Frames(15);
    EXPECT_EQ(group.Alpha(), 0);
    EXPECT_EQ(image.GetColor(), Color(1, 1, 1, 0.5f));
    EXPECT_EQ(tinted.GetColor(), Color(1, 0, 0, 1));
}

TEST_F(GraphicTweensTests, TweensAreTaggedWithTheirComponentAndEndWithIt) {
    SceneObject& panel = SceneObject::Create("Panel");
    panel.AddRectTransform();
    auto& image = panel.AddComponent<Image>();
    Tween fade = TweenFade(image, 0, 1);
    EXPECT_TRUE(TweenSystem::Current().IsTweening(&image));
    Frames(2);
    // The reference to the image dangles from here on, so only the tween handle is used below.
    DestroyImmediate(image);
    // Three frames in all are far fewer than the 60 the fade needs, so it cannot have ended by
    // completing.
    Frames(1);
    EXPECT_FALSE(fade.IsActive());
}
