/*
 * Checks the tool that looks for sprite names no sheet defines, on small content packs written to
 * a temporary folder. The first test spreads missing and known sprites over templates, a scene and
 * data assets, and compares the findings in order, each with the file that asks for the sprite.
 * The second makes sure that a template that cannot be read ends the check with an error instead
 * of being passed over. Both register the game's types first, since the files name components and
 * records by type.
 */
#include "app/tools/SpriteCheck/SpriteReferenceCheck.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Directory.h"
#include "engine/platform/File.h"
#include "game/Contexts/Installers/GameTypes.h"
#include "tests/support/TempFolder.h"

namespace sprite_check_tests {

void Put(const std::filesystem::path& file, std::string_view text) {
    engine::Directory::CreateDirectory(file.parent_path());
    engine::File::WriteAllText(file, text);
}

// Gives the JSON of one object with an Image, usable as a whole template, as a child or in a
// scene's list. The names are pasted in without escaping, so they must not hold quotes or
// backslashes.
std::string ImageObject(std::string_view name, std::string_view sprite) {
    return R"({"name": ")" + std::string(name) +
           R"(", "rectTransform": {}, "components": [{"type": "Image", "fields": {"sprite": ")" +
           std::string(sprite) + R"("}}]})";
}

}  // namespace sprite_check_tests

// Each missing sprite is named with the file that asks for it: a template that holds a copy of another
// is not blamed for the other's sprites, and the sprites of scenes and data assets are read too.
TEST(SpriteReferenceCheckTests, EachMissingSpriteIsNamedWithTheFileThatAsksForIt) {
    game::GameTypes::Register();
    // Switched off for the run and on again at the end, because the setting is shared by the tests
    // that follow in this process.
    engine::Log::SetConsoleEnabled(false);
    testing_support::TempFolder pack;
    // Known is the only sprite that any sheet has, so each Ghost_ name below must be reported and
    // Known must not.
    sprite_check_tests::Put(pack.Path() / "Sprites" / "Icons.json",
                            R"({"texture": "Sprites/Icons.png", "width": 16, "height": 16,
            "sprites": [{"name": "Known", "x": 0, "y": 0, "width": 16, "height": 16}]})");
    sprite_check_tests::Put(pack.Path() / "Templates" / "Inner.json",
                            sprite_check_tests::ImageObject("Inner", "Ghost_Inner"));
    // Three cases in one template: a missing sprite of its own, a copy of Inner whose Ghost_Inner
    // must count for Inner alone, and a child whose sprite exists.
    sprite_check_tests::Put(
        pack.Path() / "Templates" / "Outer.json",
        R"({"name": "Outer", "rectTransform": {}, "components": [{"type": "Image", "fields": {"sprite": "Ghost_Outer"}}],
            "children": [{"template": "Inner"}, )" +
            sprite_check_tests::ImageObject("Fine", "Known") + "]}");
    sprite_check_tests::Put(pack.Path() / "Templates" / "Nested" / "Deep.json",
                            sprite_check_tests::ImageObject("Deep", "Ghost_Deep"));
    sprite_check_tests::Put(
        pack.Path() / "Scenes" / "Level.json",
        R"({"objects": [)" + sprite_check_tests::ImageObject("Backdrop", "Ghost_Scene") + "]}");
    // Here the sprite is a field of a data asset, not of an Image component; the next file has the
    // same field with a known sprite.
    sprite_check_tests::Put(pack.Path() / "Configs" / "Skills" / "Skill_Test.json",
                            R"({"$type": "Data.Idle.HealActiveSkillData", "Icon": "Ghost_Skill"})");
    sprite_check_tests::Put(pack.Path() / "Configs" / "Skills" / "Skill_Known.json",
                            R"({"$type": "Data.Idle.HealActiveSkillData", "Icon": "Known"})");

    // Templates come first, ordered by path with subfolders included, then scenes, then data
    // assets. The loop below compares by position, so a change of that order fails the test.
    const std::vector<app::SpriteReferenceCheck::Missing> expected = {
        {"Templates/Inner.json", "Ghost_Inner"},           {"Templates/Nested/Deep.json", "Ghost_Deep"},
        {"Templates/Outer.json", "Ghost_Outer"},           {"Scenes/Level.json", "Ghost_Scene"},
        {"Configs/Skills/Skill_Test.json", "Ghost_Skill"},
    };
    const auto missing = app::SpriteReferenceCheck::Run(pack.Path());
    std::string found;
    for (const auto& entry : missing) found += app::SpriteReferenceCheck::Describe(entry) + "\n";
    // Stops the test on a different count, since the loop would otherwise index past the end of
    // missing; the joined descriptions show what was found.
    ASSERT_EQ(missing.size(), expected.size()) << found;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(missing[i].file, expected[i].file);
        EXPECT_EQ(missing[i].sprite, expected[i].sprite);
    }
    EXPECT_EQ(app::SpriteReferenceCheck::Describe(missing[0]),
              "Templates/Inner.json asks for the sprite \"Ghost_Inner\", which no sheet of Sprites/ has");
    engine::Log::SetConsoleEnabled(true);
}

TEST(SpriteReferenceCheckTests, ABrokenTemplateStopsTheCheckNamingIt) {
    game::GameTypes::Register();
    testing_support::TempFolder pack;
    // NoSuchType is registered nowhere, so the template cannot be built.
    sprite_check_tests::Put(pack.Path() / "Templates" / "Broken.json",
                            R"({"name": "Broken", "components": [{"type": "NoSuchType"}]})");
    try {
        app::SpriteReferenceCheck::Run(pack.Path());
        // Reached only when Run throws nothing; it fails the test and returns.
        FAIL() << "no error";
    } catch (const std::exception& e) {
        // Only the template's name is required, so the rest of the message may change.
        EXPECT_NE(std::string(e.what()).find("Broken"), std::string::npos) << e.what();
    }
}
