/*
 * Sets up a championship reward cell with different rewards and states and checks which of its
 * marks, texts and elements are visible afterwards. The fixture wires the cell by hand to one
 * element for resources and one for chests, and Setup picks the element by the kind of reward. One
 * cell is reused from case to case, so each Setup also has to undo what the previous one showed.
 * The second test asks the same of the tap action.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Data/GameResources/ResourceDefinitions.h"
#include "game/Data/Idle/Chests/ChestResourceData.h"
#include "game/Meta/BattlePass/UI/BattlePassResourceRewardElement.h"
#include "game/Meta/BattlePass/UI/MainChampionshipPassRewardCell.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace game {

namespace {

// A championship reward cell with one resource element and one chest element, each with its marks.
class BattlePassRewardCellTests : public ui_tests::UiFixture {
protected:
    BattlePassRewardCellTests() {
        engine::SceneObject& canvas = MakeCanvas();
        engine::SceneObject& object = Child(canvas, "Cell", {200, 100});
        object.AddComponent<engine::Image>();
        button = &object.AddComponent<engine::Button>();
        cell = &object.AddComponent<MainChampionshipPassRewardCell>();
        cell->_button = button;
        cell->_fade = &Child(object, "Fade");
        cell->_lock = &Child(object, "Lock");
        cell->_poi = &Child(object, "Poi");
        cell->_claimed = &Child(object, "Claimed");
        cell->_claimedText = &Child(object, "ClaimedText");
        cell->_collectText = &Child(object, "CollectText");
        cell->_rewardTitle = &Child(object, "Title").AddComponent<engine::Text>();
        resource = Element(object, "Resource");
        box = Element(object, "Box");
        // Four reward fields share one element and the two box fields share the other, so
        // ActiveElement tells a chest from the rest but not, for example, a part from a resource.
        cell->_resourceReward = resource;
        cell->_partReward = resource;
        cell->_infoReward = resource;
        cell->_cosmeticsReward = resource;
        cell->_superBoxReward = box;
        cell->_megaBoxReward = box;
        superChest.Type = ChestType::Super;
        commonChest.Type = ChestType::Common;
    }

    // Gives the element marks of its own, some with the same names as the cell's, such as Poi and
    // Lock. They are separate objects, and the lock and poi checks below read the cell's set.
    BattlePassResourceRewardElement* Element(engine::SceneObject& parent, const std::string& name) {
        engine::SceneObject& object = Child(parent, name);
        auto& element = object.AddComponent<BattlePassResourceRewardElement>();
        element._poi = &Child(object, "Poi");
        element._lock = &Child(object, "Lock");
        element._shade = &Child(object, "Shade");
        // Differs from 1 so that the scale check can tell a reward that is ready to take from one
        // that is not.
        element._scaleFactor = 1.2f;
        element._icon = &Child(object, "Icon").AddComponent<engine::Image>();
        element._count = &Child(object, "Count").AddComponent<engine::Text>();
        return &element;
    }
    static bool Shown(const engine::Ref<engine::SceneObject>& object) { return object.Get()->ActiveSelf(); }

    engine::Button* button = nullptr;
    MainChampionshipPassRewardCell* cell = nullptr;
    BattlePassResourceRewardElement* resource = nullptr;
    BattlePassResourceRewardElement* box = nullptr;
    CoinsResource coins;
    ChestResourceData superChest;
    ChestResourceData commonChest;
};

TEST_F(BattlePassRewardCellTests, EachKindAndStateShowsItsMarks) {
    // The inputs of one Setup call, followed by what it must show. The rows below are filled by
    // position, so the order of these fields matters: the seven bools after element could be
    // swapped without a compile error.
    struct Case {
        const char* name;
        RewardWrapper reward;
        bool unlocked, purchased, claimed;
        BattlePassResourceRewardElement* element;
        bool fade, lock, poi, claimedMark, collect, claimedText, title;
    };
    // An info entry has nothing to collect. Its row below expects the claimed mark without the
    // claimed text, and neither the poi nor the collect text, though it is passed in as unclaimed.
    RewardWrapper info;
    info.Type = RewardContentsType::Info;
    const Case cases[] = {
        {"locked super chest, line not bought", RewardWrapper(superChest, 1), false, false, false, box, true,
         true, false, false, false, false, true},
        {"open coins to take", RewardWrapper(coins, 100), true, true, false, resource, false, false, true,
         false, true, false, false},
        {"claimed coins", RewardWrapper(coins, 100), true, true, true, resource, false, false, false, true,
         false, true, false},
        {"open info entry", info, true, true, false, resource, false, false, false, true, false, false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cell->Setup(c.reward, c.unlocked, c.purchased, c.claimed, {});
        EXPECT_EQ(cell->ActiveElement(), c.element);
        EXPECT_TRUE(c.element->GetObject().ActiveSelf());
        // The element that was not chosen must be off. This matters from the second case on, when
        // box is still showing from the first.
        EXPECT_FALSE((c.element == box ? resource : box)->GetObject().ActiveSelf());
        EXPECT_EQ(Shown(cell->_fade), c.fade);
        EXPECT_EQ(Shown(cell->_lock), c.lock);
        EXPECT_EQ(Shown(cell->_poi), c.poi);
        EXPECT_EQ(Shown(cell->_claimed), c.claimedMark);
        EXPECT_EQ(Shown(cell->_collectText), c.collect);
        EXPECT_EQ(Shown(cell->_claimedText), c.claimedText);
        EXPECT_EQ(cell->_rewardTitle.Get()->GetObject().ActiveSelf(), c.title);
        EXPECT_EQ(Shown(c.element->_shade), c.claimed);
        // A reward that is ready to take is enlarged by the factor set in Element; otherwise the
        // scale has to be back at 1, also after a case that enlarged the same element.
        const float scale = c.element->ReadyToGet() ? 1.2f : 1.0f;
        EXPECT_EQ(c.element->GetTransform().LocalScale().x, scale);
    }
    // This cell has no place for a common chest, so Setup throws even though the reward is open
    // and its line is bought.
    EXPECT_THROW(cell->Setup(RewardWrapper(commonChest, 1), true, true, false, {}),
                 engine::NotImplementedException);
}

TEST_F(BattlePassRewardCellTests, ACellSetUpAgainKeepsOnlyTheNewTapAction) {
    int first = 0;
    int second = 0;
    // The first setup is there to leave an action behind. If the second added its action without
    // dropping that one, the click would raise both counters.
    cell->Setup(RewardWrapper(coins, 100), true, true, false, [&] { ++first; });
    cell->Setup(RewardWrapper(coins, 200), true, true, false, [&] { ++second; });
    // Raises the click event itself, so the check concerns only what is subscribed to the button.
    button->OnClick().Invoke();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    // The count text comes from the second reward too, so nothing of the first setup's 100
    // remains.
    EXPECT_EQ(resource->_count.Get()->GetText(), "200");
}

}  // namespace
}  // namespace game
