/*
 * Builds a small ability tree in code and checks how the tree view draws it, how the upgrade panel
 * words a node's stats, and what that panel reports when an upgrade fails or succeeds. The view
 * follows the levels kept by the progression module, so a test changes the module first and then
 * asks the view to redraw its lines and refresh its nodes. Coins in the wallet decide whether an
 * upgrade goes through, and the fixture starts with none.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiLine.h"
#include "game/Data/Booster/ModifyingParameters/ParamModificatorBoosterData.h"
#include "game/UI/TreeProgression/TreeAbilityUpgradePanel.h"
#include "game/UI/TreeProgression/TreeView.h"
#include "tests/game/Progress/TreeProgression/TreeProgressionWorld.h"
#include "tests/support/HeadlessWorld.h"

namespace {

using game::RegularAbilityData;
using tree_test::Node;
using TreeType = game::TreeAbilities::TreeType;

engine::SceneObject& Child(engine::SceneObject& parent, const std::string& name) {
    engine::SceneObject& child = engine::SceneObject::Create(name, &parent.GetTransform());
    child.AddRectTransform().SetSizeDelta({100, 100});
    return child;
}

// The attack tree 1 -> 2, 3 -> 4 (hanging from 2 and 3), each one level of one coin, laid out on a grid
// of 96 by 96 from a page with its lines holder; the templates are inactive objects made here.
struct TreeViewTests : ::testing::Test {
    // Members are initialised in this order: the headless world comes before the scene objects,
    // and root, page and lines follow so that each parent exists when its child is created.
    testing_support::HeadlessWorld headless;
    tree_test::TreeProgressionWorld w;
    engine::SceneObject& root = engine::SceneObject::Create("Window");
    engine::SceneObject& page = Child(root, "Page");
    engine::SceneObject& lines = Child(page, "Lines");
    game::TreeAbilityUI* node = nullptr;
    engine::UiLine* active = nullptr;
    engine::UiLine* inactive = nullptr;
    // Filled by the tap callback that Build gives to the view. The callback captures the fixture,
    // so a view must not be used after the test that made it.
    std::vector<std::pair<TreeType, std::int32_t>> taps;

    TreeViewTests() {
        root.AddRectTransform().SetSizeDelta({1080, 1920});
        // Parent 0 stands for no parent node: node 1 has it and gets no line, so the five parent
        // entries of the tree give four lines.
        auto at = [&](std::int32_t id, std::vector<std::int32_t> parents, float x, float y) {
            auto n = Node<RegularAbilityData>(id, std::move(parents), {w.Coins(1)}, nullptr, {});
            n->PositionInUI = {x, y};
            w.Add(n);
        };
        at(1, {0}, 0, 0);
        at(2, {1}, -1, -4);
        at(3, {1}, 1, -4);
        at(4, {2, 3}, 0, -10);
        engine::SceneObject& templates = Child(root, "Templates");
        engine::SceneObject& nodeObject = Child(templates, "Node");
        node = &nodeObject.AddComponent<game::TreeAbilityUI>();
        node->_levelText = &Child(nodeObject, "Level").AddComponent<engine::Text>();
        node->_formatLocalizedLevelText = false;
        node->_button = &nodeObject.AddComponent<engine::Button>();
        active = &Child(templates, "Active").AddComponent<engine::UiLine>();
        inactive = &Child(templates, "Inactive").AddComponent<engine::UiLine>();
        templates.SetActive(false);
    }
    // Nodes are created first and lines second, since the lines run between the nodes. The
    // templates passed here are the inactive objects from the constructor.
    std::unique_ptr<game::TreeView> Build() {
        game::TreeProgressionModule& module = w.Module();
        auto view = std::make_unique<game::TreeView>(
            module, *w.attackAsset, page.GetTransform(), game::TreeView::Templates{node, active, inactive},
            [this](TreeType tree, const game::TreeAbilityData& data) { taps.emplace_back(tree, data.ID); },
            engine::Vector2{96, 96}, 60.0f, 40.0f, nullptr);
        view->BuildTree();
        view->CreateConnectionsBetweenNodes();
        return view;
    }
    // The active and the inactive lines drawn.
    std::pair<int, int> LineKinds(const game::TreeView& view) {
        std::pair<int, int> kinds{0, 0};
        // The mapped value is true for an active line, and the conditional picks which of the two
        // counters is incremented.
        for (const auto& [line, kind] : view.Lines()) ++(kind ? kinds.first : kinds.second);
        return kinds;
    }
};

TEST_F(TreeViewTests, NodesAreLaidOutFromTheirGridPositionsAndTheTreeIsAsTallAsItsLowestNode) {
    auto view = Build();
    ASSERT_NE(view->Widget(4), nullptr);
    // The position is the grid position times 96, with 60 added to y: node 4 at (0, -10) gives
    // -960 + 60 = -900, and node 2 at (-1, -4) gives -96 and -384 + 60 = -324.
    EXPECT_EQ(view->Widget(4)->GetObject().GetRectTransform()->AnchoredPosition(),
              (engine::Vector2{0, -900}));
    EXPECT_EQ(view->Widget(2)->GetObject().GetRectTransform()->AnchoredPosition(),
              (engine::Vector2{-96, -324}));
    EXPECT_EQ(view->Widget(4)->GetObject().Name(), "Node4");
    EXPECT_FLOAT_EQ(view->VerticalSize(), 1000.0f);
    EXPECT_EQ(page.GetTransform().ChildCount(), 5)
        << "the lines holder and four nodes, the shared child once";
}

TEST_F(TreeViewTests, EachLineIsActiveExactlyWhenItsOwnParentIsMaxedOut) {
    auto view = Build();
    EXPECT_EQ(view->Lines().size(), 4u) << "1-2, 1-3, and one to each parent of 4";
    EXPECT_EQ(LineKinds(*view), std::make_pair(0, 4));
    w.wallet->Add(*w.coins, 10, game::Grade::Common, "test", false, true);
    // With one level per node, a single upgrade maxes a node out. Node 1 is bought first because
    // node 2 hangs from it.
    ASSERT_TRUE(w.Module().UpgradeAbility(TreeType::Attack, w.AttackNode(1), false));
    ASSERT_TRUE(w.Module().UpgradeAbility(TreeType::Attack, w.AttackNode(2), false));
    view->CreateConnectionsBetweenNodes();
    view->UpdateAbilitiesState();
    EXPECT_EQ(LineKinds(*view), std::make_pair(3, 1)) << "from 1 twice and from 2 to 4; not from 3";
    // One maxed parent is enough for node 4 to become active: node 2 is done, node 3 is still at
    // level 0.
    EXPECT_EQ(view->Widget(4)->State(), game::TreeProgressionModule::AbilityState::Active);
    EXPECT_EQ(view->Widget(1)->LevelText()->GetText(), "1/1");
    for (const auto& [line, kind] : view->Lines()) EXPECT_EQ(line->Points().size(), 2u);

    w.Module().ResetTreeProgress(TreeType::Attack);
    // A further call settles the kind of the existing lines again, in both directions: after the
    // reset the three active lines turn inactive.
    view->CreateConnectionsBetweenNodes();
    EXPECT_EQ(LineKinds(*view), std::make_pair(0, 4));
    EXPECT_EQ(view->Lines().size(), 4u) << "lines are reused, not added";
}

TEST_F(TreeViewTests, ATapOnANodeReportsItsTreeAndNode) {
    auto view = Build();
    ASSERT_NE(view->Widget(3)->_button.Get(), nullptr);
    // Nothing has been upgraded here, so the tap is reported even from a node whose parent is
    // still at level 0.
    view->Widget(3)->_button->OnClick().Invoke();
    EXPECT_EQ(taps, (std::vector<std::pair<TreeType, std::int32_t>>{{TreeType::Attack, 3}}));
}

// The expected texts and direction of one stat row for a node at the given level.
struct StatRowCase {
    std::int32_t level;
    std::string current;
    std::string next;
    std::int32_t diff;
};

// A node of five levels with one effect of 1.5 per stack (an absolute kind) and stacks 2, 4, 6, 8, 10.
TEST(TreeAbilityUpgradePanelTests, StatRowsShowTheValueNowAndAtTheNextLevel) {
    game::ParamModificatorBoosterData booster;
    booster.modificationType = game::ModificatorType::Abs;
    booster.value = 1.5f;
    auto node = Node<RegularAbilityData>(1, {0}, {{}, {}, {}, {}, {}}, &booster, {2, 4, 6, 8, 10});
    // Level n takes the n-th stack count times 1.5: level 2 shows 4 x 1.5 = 6 and then 6 x 1.5 =
    // 9. Level 5 shows 10 x 1.5 = 15 and has no next level, hence 0. Level 0 has no value yet, and
    // its next is 2 x 1.5 = 3.
    for (const StatRowCase& c :
         {StatRowCase{2, "+6", "+9", 1}, StatRowCase{5, "+15", "0", 1}, StatRowCase{0, "0", "+3", 1}}) {
        SCOPED_TRACE(c.level);
        const auto rows = game::TreeAbilityUpgradePanel::StatInfos(*node, c.level, nullptr);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].ValueCurrent, c.current);
        EXPECT_EQ(rows[0].ValueNext, c.next);
        EXPECT_EQ(rows[0].ValueDiff, c.diff);
    }
    // The node refers to this booster, so the new value shows without building the node again.
    // ValueDiff follows the sign of the effect and not the change between the two texts: at level
    // 5 it was 1 although the next value read 0.
    booster.value = -1.5f;
    EXPECT_EQ(game::TreeAbilityUpgradePanel::StatInfos(*node, 5, nullptr)[0].ValueDiff, -1);
    // A node without a booster has no effect to list, so it yields no rows rather than a row of
    // zeros.
    auto plain = Node<RegularAbilityData>(2, {0}, {{}}, nullptr, {});
    EXPECT_TRUE(game::TreeAbilityUpgradePanel::StatInfos(*plain, 0, nullptr).empty());
}

}  // namespace

namespace {

// The stat displays hear a closing notice after every opening one, a failed purchase's too.
TEST_F(TreeViewTests, AnUpgradeThatCannotBePaidStillClosesTheStatChangeItOpened) {
    game::TreeProgressionModule& module = w.Module();
    engine::MessageBroker<game::BeforeStatChanged> before;
    engine::MessageBroker<game::AfterStatChanged> after;
    std::vector<std::string> notices;
    auto b = before.Subscribe([&](const game::BeforeStatChanged&) { notices.push_back("before"); });
    auto a = after.Subscribe([&](const game::AfterStatChanged&) { notices.push_back("after"); });
    auto& panel = Child(root, "Panel").AddComponent<game::TreeAbilityUpgradePanel>();
    panel.Inject(&module, nullptr, nullptr, &before, &after);
    int upgrades = 0;
    auto upgraded = panel.AbilityUpgrade.Subscribe([&](TreeType) { ++upgrades; });
    panel.SetUp(TreeType::Attack, w.AttackNode(1));
    // The wallet is empty and the node costs one coin, so the purchase fails: both notices are
    // sent, but AbilityUpgrade does not fire and the level stays 0.
    panel.Upgrade(false);
    EXPECT_EQ(notices, (std::vector<std::string>{"before", "after"}));
    EXPECT_EQ(upgrades, 0);
    EXPECT_EQ(w.Module().GetLevel(TreeType::Attack, 1), 0);
    // One coin covers the price exactly. The second attempt adds another pair of notices, which
    // makes four, and this time raises the level and fires AbilityUpgrade once.
    w.wallet->Add(*w.coins, 1, game::Grade::Common, "test", false, true);
    panel.Upgrade(false);
    EXPECT_EQ(notices.size(), 4u);
    EXPECT_EQ(upgrades, 1);
    EXPECT_EQ(w.Module().GetLevel(TreeType::Attack, 1), 1);
}

}  // namespace
