/*
 * Checks the texts that booster data builds for the player from a small table of English patterns.
 * Each test fixes the culture, since numbers such as 0.75 are written with its decimal sign, and
 * then hands a fake localization manager to the data object. The data chooses a pattern key from
 * its own fields and fills in value, parameter, weapons or slots. The last test covers a pattern
 * that cannot be filled.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "game/Data/Booster/ModifyingParameters/BySlotParamModificatorBoosterData.h"
#include "game/Data/Booster/ModifyingParameters/ParamModificatorBoosterData.h"
#include "tests/game/Utils/Support/CultureScope.h"
#include "tests/game/Utils/Support/FakeLocalizationManager.h"
#include "tests/game/Utils/Support/LogCapture.h"

using namespace game;

namespace {

using Table = std::map<std::string, std::string, std::less<>>;

// The English patterns: {0} value, {1} parameter, {2} weapons, {3} conditions.
Table Texts() {
    return {{"ParamType_MoveSpeed", "Move speed"},
            {"ParamType_Damage", "Damage"},
            {"Faction_Enemy", "Enemies"},
            {"WeaponType_NailGun", "Nail gun"},
            {"WeaponType_Minigun", "Minigun"},
            {"ParamModificatorFormat_ValueOnly", "{1} {0}"},
            {"ParamModificatorFormat_To_", "{1} {0} to {2}"},
            {"ParamModificatorFormat_ToThisItem", "{1} {0} to this item"},
            {"ParamModificatorFormatExtension_Duration", " for {0} s"},
            {"ToWeaponSlot", "to weapon {0}"},
            {"ToGadgetSlot", "to gadget {0}"}};
}

}  // namespace

// Every case starts from the same plain asset, +0.25 percent-type move speed, and changes just
// what its name says, so a failure points to one choice of pattern or argument.
TEST(ParamBoosterDescriptionTests, TheDescriptionPicksItsPatternAndFillsItInOrder) {
    test::CultureScope culture("en-US");
    struct Case {
        const char* name;
        std::function<void(ParamModificatorBoosterData&)> configure;
        float level;
        const char* expected;
    };
    // The value is multiplied by the level before it is written: 0.25 at level 2 is 0.5, shown as
    // +50%, while the absolute kind at level 3 shows 0.75 with no percent sign.
    const Case cases[] = {
        {"percent per level", [](ParamModificatorBoosterData&) {}, 2, "Move speed +50%"},
        {"absolute", [](ParamModificatorBoosterData& d) { d.modificationType = ModificatorType::Abs; }, 3,
         "Move speed +0.75"},
        {"against enemies",
         [](ParamModificatorBoosterData& d) {
             d.parameterType = ParamType::Damage;
             d.applyToEnemies = true;
         },
         1, "Damage (Enemies) +25%"},
        {"some weapons",
         [](ParamModificatorBoosterData& d) {
             // The weapon names come out in the order of this list, joined by a comma and a space.
             d._equipmentBoosterEffect.ApplyToWeapons = WeaponSelectionType::Some;
             d._equipmentBoosterEffect.WeaponTypes = {WeaponType::NailGun, WeaponType::Minigun};
         },
         1, "Move speed +25% to Nail gun, Minigun"},
        {"its own item",
         [](ParamModificatorBoosterData& d) { d._equipmentBoosterEffect.OnlyApplyToSource = true; }, 1,
         "Move speed +25% to this item"},
        {"timed", [](ParamModificatorBoosterData& d) { d.time = 2.5f; }, 1, "Move speed +25% for 2.5 s"},
        {"own pattern", [](ParamModificatorBoosterData& d) { d.SetAssetName("Sprint"); }, 1, "Sprint: +25%"},
    };
    for (const Case& c : cases) {
        Table texts = Texts();
        // This key starts with an asset name, so it is picked up just in the case that renames the
        // asset to Sprint. The others keep the name Plain, have no such key and fall back to the
        // shared patterns.
        texts["Sprint_FormatDesc"] = "Sprint: {0}";
        test::FakeLocalizationManager localization(texts);
        ParamModificatorBoosterData data;
        data.SetAssetName("Plain");
        data.parameterType = ParamType::MoveSpeed;
        data.modificationType = ModificatorType::Pct;
        data.value = 0.25f;
        // Runs after the defaults are set, so that a case can override them.
        c.configure(data);
        EXPECT_EQ(data.GetFormattedInfoForLevel(c.level, localization), c.expected) << c.name;
    }
}

TEST(ParamBoosterDescriptionTests, ThePerSlotTextsFollowTheNameAndTheDescription) {
    test::CultureScope culture("en-US");
    test::FakeLocalizationManager localization(Texts());
    BySlotParamModificatorBoosterData data;
    data.SetAssetName("Slotted");
    data.parameterType = ParamType::Damage;
    data.modificationType = ModificatorType::Abs;
    data.value = 4;
    // Weapon numbers run on from the main weapon: MainWeapon is 1 and SecondWeapon4 is 5. Gadgets
    // have their own count, so Gadget2 is 2.
    data.Slots = {EquipType::MainWeapon, EquipType::SecondWeapon4, EquipType::Gadget2};
    EXPECT_EQ(data.GetDefaultEffectName(localization), "Damage to weapon 1, to weapon 5, to gadget 2");
    EXPECT_EQ(data.GetFormattedInfoForLevel(1, localization),
              "Damage +4 to weapon 1, to weapon 5, to gadget 2");
}

// A translation that asks for an argument the description does not have is shown as it is, with one
// warning naming its key, rather than failing the screen that shows it.
TEST(ParamBoosterDescriptionTests, APatternThatDoesNotFitItsArgumentsShowsUnformattedWithOneWarning) {
    test::CultureScope culture("en-US");
    Table texts = Texts();
    // There is no argument 7, so the whole pattern stays raw; even {1}, which could be filled, is
    // left as written.
    texts["ParamModificatorFormat_ValueOnly"] = "{1} {7}";
    test::FakeLocalizationManager localization(texts);
    test::LogCapture log;
    ParamModificatorBoosterData data;
    data.SetAssetName("Broken");
    data.parameterType = ParamType::MoveSpeed;
    data.value = 1;
    EXPECT_EQ(data.GetFormattedInfoForLevel(1, localization), "{1} {7}");
    EXPECT_EQ(log.Count(engine::LogType::Warning), 1);
    // Stops the test here when nothing was logged, because back() on an empty list is undefined.
    ASSERT_FALSE(log.Entries().empty());
    EXPECT_NE(log.Entries().back().message.find("ParamModificatorFormat_ValueOnly"), std::string::npos);
}
