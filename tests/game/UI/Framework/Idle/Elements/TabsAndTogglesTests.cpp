/*
 * Checks a tab system and two toggles whose looks follow a selected tab or a boolean value. A
 * press on a tab's button goes to the system, which asks whether the tab may be selected, then
 * switches the pages and state objects and tells its listeners, or reports the refusal. The
 * toggles are driven by code and by presses, and the tests record the raised values to see that
 * look and value stay together.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/async/ReactiveProperty.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/UI/Framework/Idle/Elements/TabSystem/CustomToggle.h"
#include "game/UI/Framework/Idle/Elements/TabSystem/SimpleToggle.h"
#include "game/UI/Framework/Idle/Elements/TabSystem/TabSystemSimple.h"
#include "tests/support/HeadlessWorld.h"

namespace tabs_tests {

// Refuses its second tab and says why.
class LockedSecondTab : public game::TabSystemBase<game::TabSimple> {
public:
    using TabSystemBase::TabSystemBase;
    std::vector<game::TabSimple*> refused;

protected:
    // Compares with the tab at index 1, so the system must be given at least two tabs.
    bool CanSelectTab(game::TabSimple* tab) override { return tab != Tabs()[1]; }
    void OnFailedToSelectTab(game::TabSimple* tab) override { refused.push_back(tab); }
};

}  // namespace tabs_tests

using namespace tabs_tests;

class TabsAndTogglesTests : public ::testing::Test {
protected:
    TabsAndTogglesTests() {
        for (int i = 0; i < 3; ++i) {
            game::TabSimple& tab = tabs.emplace_back();
            const std::string n = std::to_string(i);
            tab._button = &engine::SceneObject::Create("Tab" + n).AddComponent<engine::Button>();
            tab._controlledHolder = &engine::SceneObject::Create("Page" + n);
            tab._activeState = &engine::SceneObject::Create("On" + n);
            // The third tab gets no inactive object, so the tests also cover a tab that has just
            // an active look.
            if (i != 2) tab._inactiveState = &engine::SceneObject::Create("Off" + n);
        }
    }
    // Points into the vector, so it may be called only after the constructor has added all tabs;
    // growing the vector later would leave a system with dangling pointers.
    std::vector<game::TabSimple*> Pointers() {
        std::vector<game::TabSimple*> out;
        for (game::TabSimple& tab : tabs) out.push_back(&tab);
        return out;
    }

    testing_support::HeadlessWorld world;
    std::vector<game::TabSimple> tabs;
};

TEST_F(TabsAndTogglesTests, AClickSelectsItsTabAndARefusedTabChangesNothing) {
    LockedSecondTab system(Pointers());
    std::vector<game::TabSimple*> changes;
    auto subscription =
        system.OnTabChanged().AddListener([&changes](game::TabSimple* tab) { changes.push_back(tab); });
    system.SelectTab(0);
    // The refused press is recorded in the hook, while page 0 stays open and the listener hears
    // nothing new.
    tabs[1]._button->Press();
    EXPECT_EQ(system.refused, std::vector<game::TabSimple*>{&tabs[1]});
    EXPECT_TRUE(tabs[0]._controlledHolder->ActiveSelf());
    EXPECT_FALSE(tabs[1]._controlledHolder->ActiveSelf());
    EXPECT_EQ(changes, std::vector<game::TabSimple*>{&tabs[0]});

    tabs[2]._button->Press();
    EXPECT_TRUE(tabs[2]._controlledHolder->ActiveSelf());
    EXPECT_TRUE(tabs[2]._activeState->ActiveSelf());
    EXPECT_FALSE(tabs[0]._controlledHolder->ActiveSelf());
    EXPECT_TRUE(tabs[0]._inactiveState->ActiveSelf());
    tabs[2]._button->Press();
    // The three changes are tab 0, then tab 2 twice; the refused tab 1 is not among them.
    EXPECT_EQ(changes.size(), 3u) << "the selected tab raises the change again";
}

TEST_F(TabsAndTogglesTests, SelectingNoTabDeselectsAllAndATabOfAnotherKindIsRefused) {
    game::TabSystemSimple system(Pointers());
    int none = 0;
    // Counts null tabs alone, so selecting tab 1 does not add to it.
    auto subscription =
        system.OnTabChanged().AddListener([&none](game::TabSimple* tab) { none += tab == nullptr ? 1 : 0; });
    system.SelectTab(1);
    // The cast picks the overload that takes a tab pointer, not the one that takes an index.
    system.SelectTab(static_cast<game::ITab*>(nullptr));
    EXPECT_EQ(none, 1);
    for (const game::TabSimple& tab : tabs) EXPECT_FALSE(tab._controlledHolder->ActiveSelf());

    // A valid ITab that is not a TabSimple, so the system cannot convert it to its own tab type
    // and throws.
    struct OtherTab : game::ITab {
        void SetActive(bool) override {}
        void Subscribe(std::function<void(game::ITab&)>) override {}
    } other;
    EXPECT_THROW(system.SelectTab(&other), game::InvalidCastException);
}

TEST_F(TabsAndTogglesTests, ACustomToggleLookFollowsItsValueAndRaisesOnlyRealChanges) {
    engine::SceneObject& root = engine::SceneObject::Create("Toggle");
    auto& toggle = root.AddComponent<game::CustomToggle>();
    toggle._selectedState = &engine::SceneObject::Create("Selected", &root.GetTransform());
    world.Frames(1);
    std::vector<bool> values;
    // Set after the first frame, so the list holds just what the calls below raise. The second
    // SetActive(true) changes nothing and adds no entry.
    toggle.SetCallback([&values](bool v) { values.push_back(v); });
    toggle.SetActive(true);
    toggle.SetActive(true);
    EXPECT_EQ(values, std::vector<bool>{true});
    EXPECT_TRUE(toggle._selectedState->ActiveSelf());
    toggle.SetIsOn(false);
    EXPECT_FALSE(toggle._selectedState->ActiveSelf()) << "a change by code moves the look too";
    // Runs the toggle's disabling and enabling once more. The next change must still reach the
    // callback a single time, which gives three values in all.
    root.SetActive(false);
    root.SetActive(true);
    toggle.SetIsOn(true);
    EXPECT_EQ(values, (std::vector<bool>{true, false, true})) << "the look's listener is registered once";
}

TEST_F(TabsAndTogglesTests, ASimpleToggleFlipsItsValueOnlyWhileAllowedAndShowsEveryValue) {
    engine::SceneObject& root = engine::SceneObject::Create("Sound");
    auto& toggle = root.AddComponent<game::SimpleToggle>();
    toggle._button = &root.AddComponent<engine::Button>();
    toggle._enabled = &engine::SceneObject::Create("On", &root.GetTransform());
    engine::ReactiveProperty<bool> sound(true);
    bool allowed = false;
    // The condition reads the local flag by reference at the time of a press, so setting it later
    // opens the toggle without a new Bind.
    toggle.Bind(sound, [&allowed] { return allowed; });
    toggle._button->Press();
    EXPECT_TRUE(sound.Value());
    EXPECT_TRUE(toggle._enabled->ActiveSelf());
    sound.SetValue(false);
    EXPECT_FALSE(toggle._enabled->ActiveSelf()) << "a change made elsewhere shows";
    allowed = true;
    // The value was set to false above, so this allowed press flips it back to true and the look
    // follows.
    toggle._button->Press();
    EXPECT_TRUE(sound.Value());
    EXPECT_TRUE(toggle._enabled->ActiveSelf());
}
