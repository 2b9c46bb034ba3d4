/*
 * Checks how a scroll distance in units is turned into a share of the room to scroll, which is the
 * content size minus the view size along one axis. A helper builds a scroll view with or without a
 * viewport, and the tests cover normal sizes, no room, no content and bad axes.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Exceptions.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ScrollRect.h"
#include "game/Utils/ScrollUtils.h"
#include "tests/support/HeadlessWorld.h"

using engine::SceneObject;
using game::ScrollUtils;

class ScrollUtilsTests : public testing::Test {
protected:
    engine::RectTransform& Rect(const std::string& name, engine::Vector2 size, engine::Transform* parent) {
        SceneObject& object = SceneObject::Create(name, parent);
        engine::RectTransform& rect = object.AddRectTransform();
        rect.SetSizeDelta(size);
        return rect;
    }
    // A scroll view of 300 x 600 with a viewport of the same size, or none.
    engine::ScrollRect& ScrollView(engine::Vector2 contentSize, bool withViewport) {
        engine::RectTransform& root = Rect("Scroll", {300, 600}, nullptr);
        engine::ScrollRect& scroll = root.GetObject().AddComponent<engine::ScrollRect>();
        // The content hangs under the viewport if there is one, otherwise directly under the
        // scroll view, whose own rectangle is then the view.
        engine::Transform* contentParent = &root;
        if (withViewport) {
            engine::RectTransform& viewport = Rect("Viewport", {300, 600}, &root);
            scroll.SetViewport(&viewport);
            contentParent = &viewport;
        }
        scroll.SetContent(&Rect("Content", contentSize, contentParent));
        return scroll;
    }

    testing_support::HeadlessWorld world;
};

TEST_F(ScrollUtilsTests, DistancesBecomeShareOfTheRoomToScroll) {
    for (bool withViewport : {true, false}) {
        engine::ScrollRect& scroll = ScrollView({500, 1000}, withViewport);
        // Vertically the room is 1000 - 600 = 400, so 100 gives 0.25; horizontally it is 500 - 300
        // = 200, so 100 gives 0.5.
        EXPECT_FLOAT_EQ(ScrollUtils::NormalizeScrollDistance(scroll, 1, 100), 0.25f) << withViewport;
        EXPECT_FLOAT_EQ(ScrollUtils::NormalizeScrollDistance(scroll, 0, 100), 0.5f) << withViewport;
    }
}

TEST_F(ScrollUtilsTests, ContentAsLargeAsTheViewLeavesNoRoomAndGivesZero) {
    engine::ScrollRect& scroll = ScrollView({300, 600}, true);
    // The room is 0 here, and the result is a plain 0 instead of a division by zero.
    EXPECT_EQ(ScrollUtils::NormalizeScrollDistance(scroll, 1, 100), 0.0f);
    EXPECT_EQ(ScrollUtils::NormalizeScrollDistance(scroll, 2, 0), 0.0f);
    scroll.SetContent(nullptr);
    // Missing content counts as size 0, so the room is 0 - 600 = -600 and 60 / -600 gives -0.1:
    // the sign is kept, not clamped.
    EXPECT_FLOAT_EQ(ScrollUtils::NormalizeScrollDistance(scroll, 1, 60), -0.1f);
}

TEST_F(ScrollUtilsTests, AnotherAxisIsOutOfRange) {
    engine::ScrollRect& scroll = ScrollView({300, 900}, true);
    // Axis 2 is accepted by the test above, so the valid range is 0 to 2 and these values lie just
    // outside it on either side.
    EXPECT_THROW(ScrollUtils::NormalizeScrollDistance(scroll, 3, 1), engine::ArgumentOutOfRangeException);
    EXPECT_THROW(ScrollUtils::NormalizeScrollDistance(scroll, -1, 1), engine::ArgumentOutOfRangeException);
}
