/*
 * Checks how a player gets, changes and shows a name, and how often a marker may still be shown.
 * PlayerInfoScope registers the default names, installs the features and yields the module under
 * test. A restart is played by writing one scope's Saved() text into a second scope's save folder
 * before that one is built, so only what was serialized carries over. The marker kinds are told
 * apart by their base class, and the state's lists keep them by class name.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichText.h"
#include "game/Core/App/Meta/States/StateProvider.h"
#include "game/Data/DefaultNamesConfig.h"
#include "game/Data/Poi/PoiShowModule.h"
#include "game/Progress/PlayerInfo/PlayerInfoInstaller.h"
#include "game/Progress/PlayerInfo/PlayerInfoModule.h"
#include "tests/game/Progress/Support/EconomyScope.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/TempFolder.h"

namespace game {

namespace player_info_tests {

// Kinds of markers, one per rule.
class DailyKind final : public IPoiAtStartPerDay {};
class SessionKind final : public IPoiAtStartPerSession {};
class PlainKind {};

// A root scope with the player's name and the markers over the save folder of `scope`.
struct PlayerInfoScope {
    explicit PlayerInfoScope(std::vector<std::string> names = {"Iron Seat", "Bolt Rider"}) {
        config.defaultNames = std::move(names);
        scope.Extra = [this](engine::ContainerBuilder& builder) { builder.RegisterInstance(config); };
    }
    void Build() {
        // Two installs go in, one for the rows as given and one for those at PoiShowModule, since
        // the tests resolve the markers' module as well as the name's.
        scope.Build({&PlayerInfoInstaller::InstallPlayerInfo, [](const FeatureRows& rows) {
                         PlayerInfoInstaller::InstallPlayerInfo(rows.At<PoiShowModule>());
                     }});
    }
    template <class TState>
    std::string Saved() {
        return scope.Resolve<StateProvider<TState>>().SerializedState();
    }

    DefaultPlayerNamesConfig config;
    economy_test::EconomyScope scope;
};

}  // namespace player_info_tests

using namespace player_info_tests;

TEST(PlayerInfoModuleTests, ANewPlayerGetsOneOfTheDefaultNamesOnceAndAStoredNameIsKept) {
    PlayerInfoScope fresh;
    fresh.Build();
    auto& module = fresh.scope.Resolve<PlayerInfoModule>();
    std::vector<std::string> raised;
    module.OnPlayerNameChanged.Add([&](const std::string& name) { raised.push_back(name); });
    module.Start();
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_TRUE(raised[0] == "Iron Seat" || raised[0] == "Bolt Rider") << raised[0];
    EXPECT_EQ(module.GetPlayerName(), raised[0]);
    EXPECT_TRUE(module.State().IsChanged());

    PlayerInfoScope restarted;
    restarted.scope.Meta().WriteSaveText(PlayerInfoState::TypeName, fresh.Saved<PlayerInfoState>());
    restarted.Build();
    auto& again = restarted.scope.Resolve<PlayerInfoModule>();
    int raisedAgain = 0;
    again.OnPlayerNameChanged.Add([&](const std::string&) { ++raisedAgain; });
    again.Start();
    EXPECT_EQ(again.GetPlayerName(), raised[0]);
    // A name that was loaded raises no event, so a listener added before Start has to read it from
    // GetPlayerName instead.
    EXPECT_EQ(raisedAgain, 0);
}

TEST(PlayerInfoModuleTests, NamesAreStoredAsPlainTrimmedTextOfAtMost24Characters) {
    struct Case {
        std::string typed;
        std::string stored;  // empty: refused, the name before stays
    };
    // Markup, control characters and broken bytes are taken out and the ends trimmed; what is
    // empty then is refused, as "<sprite=3>" is. "a < b > c" loses "< b >" as if it were a tag and
    // keeps both spaces around it, while "3 < 4" has no closing bracket and stays whole. Length is
    // counted in characters, not bytes: Ж takes two bytes in UTF-8, so the accepted name is 24
    // characters in 25 bytes, and the one with 25 characters is refused, not cut.
    const std::vector<Case> cases = {
        {"  Ace Pilot  ", "Ace Pilot"},
        {"   ", ""},
        {"", ""},
        {"<color=red>Red</color> Baron", "Red Baron"},
        {"<sprite=3>", ""},
        {"Line\\nBreak", "LineBreak"},
        {"Tab\tand\nnewline\x7f", "Tabandnewline"},
        {"a < b > c", "a  c"},
        {"3 < 4", "3 < 4"},
        {"ÄÖÜ äöü ß Ñ", "ÄÖÜ äöü ß Ñ"},
        {"Ж123456789012345678901234", ""},  // 25 characters
        {"Ж12345678901234567890123", "Ж12345678901234567890123"},
        {"bad\xff"
         "byte",
         "badbyte"},
    };
    PlayerInfoScope player;
    player.Build();
    auto& module = player.scope.Resolve<PlayerInfoModule>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Set before the handler is added, so this change is not counted; it also gives the
        // refused names something to leave in place.
        module.SetPlayerName("Before");
        int raised = 0;
        const auto id = module.OnPlayerNameChanged.Add([&](const std::string&) { ++raised; });
        module.SetPlayerName(c.typed);
        // The handler refers to this case's counter, so it must go before the next case sets a
        // name.
        module.OnPlayerNameChanged.Remove(id);
        EXPECT_EQ(module.GetPlayerName(), c.stored.empty() ? "Before" : c.stored);
        EXPECT_EQ(raised, c.stored.empty() ? 0 : 1);
    }
}

TEST(PlayerInfoModuleTests, AnotherPlayersNameShowsItsMarkupAsTyped) {
    const std::string name = "<color=red>X</color><sprite=1>\\n";
    engine::RichTextDocument shown;
    engine::RichTextParser::Parse(PlayerInfoModule::EscapeForDisplay(name), {}, shown);
    std::u32string visible;
    for (char32_t c : shown.text) {
        // Drops U+200B, the zero-width space, so the comparison covers just the characters a
        // player would see.
        if (c != 0x200B) visible.push_back(c);
    }
    EXPECT_EQ(visible, U"<color=red>X</color><sprite=1>\\n");
    for (const engine::RichTextRun& run : shown.runs) {
        // Equal text is not enough: a tag that was obeyed would show up as a colored run or a
        // sprite.
        EXPECT_FALSE(run.hasColor);
        EXPECT_LT(run.sprite, 0);
    }
}

// The default name is drawn with the device's identifier as the seed: one installation draws the same
// name whenever it draws again, and other installations draw others.
TEST(PlayerInfoModuleTests, TheDefaultNameFollowsTheDevicesIdentifier) {
    std::vector<std::string> names;
    for (int i = 0; i < 40; ++i) names.push_back("Name " + std::to_string(i));
    const auto drawnFor = [&](const std::string& id) {
        testing_support::TempFolder folder;
        // The temporary stream closes at the end of the statement, so the identifier is on disk
        // before the device is made.
        std::ofstream(folder.Path() / std::string(engine::Device::IdentifierFileName)) << id;
        engine::Preferences preferences(folder.Path() / "Preferences.json");
        engine::Device device(folder.Path(), preferences);
        PlayerInfoScope scope(names);
        // Takes the place of the Extra that the constructor set, so the names have to be
        // registered again beside the device.
        scope.scope.Extra = [&](engine::ContainerBuilder& builder) {
            builder.RegisterInstance(scope.config);
            builder.RegisterInstance(device);
        };
        scope.Build();
        auto& module = scope.scope.Resolve<PlayerInfoModule>();
        module.Start();
        return module.GetPlayerName();
    };
    const std::string id = "5e7a1c30-9b4d-4f2e-8a61-0c3d2b9e4f17";
    EXPECT_EQ(drawnFor(id), drawnFor(id));
    std::set<std::string> drawn;
    for (const char* other : {"0b6f2e1a-3c4d-4e5f-8a9b-0c1d2e3f4a5b", "1c7a3f2b-4d5e-4f60-9b1c-2d3e4f5a6b7c",
                              "2d8b4a3c-5e6f-4071-8c2d-3e4f5a6b7c8d", "3e9c5b4d-6f70-4182-9d3e-4f5a6b7c8d9e"})
        drawn.insert(drawnFor(other));
    // Greater than 1 and not equal to 4, because two identifiers may well draw the same one of the
    // 40 names.
    EXPECT_GT(drawn.size(), 1u);
}

TEST(PoiShowModuleTests, AtStartAPerDayOrPerSessionKindShowsOnceAndAPlainKindAlways) {
    PlayerInfoScope player;
    player.Build();
    auto& poi = player.scope.Resolve<PoiShowModule>();
    EXPECT_TRUE(poi.ShouldShowPoiAtStart<DailyKind>());
    // Asking also marks the kind as shown, so the first call uses up the answer.
    EXPECT_FALSE(poi.ShouldShowPoiAtStart<DailyKind>());
    EXPECT_TRUE(poi.ShouldShowPoiAtStart<SessionKind>());
    EXPECT_FALSE(poi.ShouldShowPoiAtStart<SessionKind>());
    EXPECT_TRUE(poi.ShouldShowPoiAtStart<PlainKind>());
    EXPECT_TRUE(poi.ShouldShowPoiAtStart<PlainKind>());
    EXPECT_EQ(poi.State().ShownPoiPerDay, (std::vector<std::string>{"DailyKind"}));
    EXPECT_EQ(poi.State().ShownPoiPerSession, (std::vector<std::string>{"SessionKind"}));

    // A restart the same day: the day's marks are kept, the session's are not saved.
    PlayerInfoScope restarted;
    restarted.scope.Meta().WriteSaveText(PoiShowModuleState::TypeName, player.Saved<PoiShowModuleState>());
    restarted.Build();
    auto& again = restarted.scope.Resolve<PoiShowModule>();
    // Both scopes' clocks start at the same fixed time, so no day has passed between them.
    EXPECT_FALSE(again.ShouldShowPoiAtStart<DailyKind>());
    EXPECT_TRUE(again.ShouldShowPoiAtStart<SessionKind>());

    int resets = 0;
    again.OnPoiDailyReset.Add([&] { ++resets; });
    again.Reset();
    EXPECT_EQ(resets, 1);
    EXPECT_TRUE(again.ShouldShowPoiAtStart<DailyKind>());
    EXPECT_TRUE(again.ShouldShowPoiAtStart<SessionKind>());
}

TEST(PoiShowModuleTests, AnInteractionMarkerHidesAtTheFirstPressForGood) {
    testing_support::HeadlessWorld world;
    PlayerInfoScope player;
    player.Build();
    auto& poi = player.scope.Resolve<PoiShowModule>();
    engine::SceneObject& buttonObject = engine::SceneObject::Create("Advisor");
    engine::SceneObject& marker = engine::SceneObject::Create("Poi", &buttonObject.GetTransform());
    auto& button = buttonObject.AddComponent<engine::Button>();
    world.Frames();

    // Asked twice before a press: both show, and two handlers wait for the press.
    EXPECT_TRUE(poi.ShouldShowPoiForInteraction<PlainKind>(button, marker));
    EXPECT_TRUE(poi.ShouldShowPoiForInteraction<PlainKind>(button, marker));
    EXPECT_EQ(button.OnClick().ListenerCount(), 2u);
    button.Press();
    EXPECT_FALSE(marker.ActiveSelf());
    // Two handlers ran, yet the kind is stored once.
    EXPECT_EQ(poi.State().ShownPoiForInteraction, (std::vector<std::string>{"PlainKind"}));
    // Shown again by hand to prove that the handlers no longer act: the second press leaves the
    // marker on.
    marker.SetActive(true);
    button.Press();
    EXPECT_TRUE(marker.ActiveSelf());
    EXPECT_FALSE(poi.ShouldShowPoiForInteraction<PlainKind>(button, marker));

    PlayerInfoScope restarted;
    restarted.scope.Meta().WriteSaveText(PoiShowModuleState::TypeName, player.Saved<PoiShowModuleState>());
    restarted.Build();
    // The second scope never saw a press; the loaded state alone makes it refuse, even for the
    // same button.
    EXPECT_FALSE(
        restarted.scope.Resolve<PoiShowModule>().ShouldShowPoiForInteraction<PlainKind>(button, marker));
    engine::DestroyImmediate(buttonObject);
}

}  // namespace game
