/*
 * Checks the shipped content as the running root sees it: definitions, resources and English
 * texts. Both tests build a full root from the content pack and resolve the services that the game
 * itself would use. The first looks at how the content is installed and served, and the second
 * gathers text keys from code and enums and looks them up in the English table. A failure can
 * therefore come from the content as well as from the code.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Core/App/Localization/AvailableLanguagesConfig.h"
#include "game/Core/App/ResourceSystem/ResourceProviders/ByResourcesResourceProvider.h"
#include "game/Core/App/ResourceSystem/ResourceProviders/IResourceProvider.h"
#include "game/Data/Idle/EnemyProgressionConfig.h"
#include "game/Data/Idle/Parts/PartTierExtensions.h"
#include "game/Data/Idle/SkillUpgradesConfig.h"
#include "game/UI/Framework/SceneLoading/LoadingPhrasesConfig.h"
#include "game/Utils/EnumExtensions.h"
#include "game/Utils/Extensions/LocalizationKeysContainer.h"
#include "tests/game/Contexts/Support/MetaRootContext.h"

using namespace root_test_support;

TEST(AppRootContentTests, TheRootInstallsTheContentPacksTablesAndServesItsAssetsAndTexts) {
    MetaRootContext context;
    engine::Container& root = context.Root();
    // The shipped build reads the binary form of the tables that the content pack carries.
    EXPECT_TRUE(context.RootScope().serializationConfig.UseBinarySerialization());
    auto& definitions = root.Resolve<game::IDefinitionsProvider>();
    // An empty result would mean that the tables of this type were not installed, even though the
    // provider itself resolved.
    EXPECT_FALSE(definitions.GetAllOf<game::EnemyProgressionConfig>().empty());
    EXPECT_FALSE(definitions.GetAllOf<game::HealSkillUpgradesConfig>().empty());
    EXPECT_EQ(root.Resolve<game::AvailableLanguagesConfig>().Languages,
              (std::vector<game::LanguageType>{game::LanguageType::en}));
    int timingLines = 0;
    for (const std::string& line : context.InfoLines())
        timingLines += line.starts_with("INSTALL DEFINITIONS: from ") ? 1 : 0;
    // The root's start is expected to report two installs of definitions, so a skipped or repeated
    // one changes the count.
    EXPECT_EQ(timingLines, 2);

    // Every request for the resource interface goes through the composite over the shipped resources.
    auto& resources = root.Resolve<game::IResourceProvider>();
    EXPECT_TRUE(resources.Exist("en"));
    EXPECT_FALSE(resources.Exist("ResourcesMap"));
    // Both sides are pointers to the same interface, so they can be compared as addresses.
    // Different addresses show that the interface resolves to another object than the plain
    // resources provider.
    EXPECT_NE(&resources,
              static_cast<game::IResourceProvider*>(&root.Resolve<game::ByResourcesResourceProvider>()));

    auto& localization = root.Resolve<game::ILocalizationManager>();
    localization.ChangeLanguage(game::LanguageType::en);
    // The message after the check is evaluated just when the check fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(context.ErrorLines().empty()) << context.ErrorLines().front();
}

TEST(AppRootContentTests, TheEnglishTableHoldsTheKeysOfTheSharedTextsLeaguesPhrasesAndLanguages) {
    MetaRootContext context;
    auto& localization = context.Root().Resolve<game::ILocalizationManager>();
    localization.ChangeLanguage(game::LanguageType::en);
    std::vector<std::string> keys = {"DHMS",
                                     "DHM",
                                     "DH",
                                     "D",
                                     "HMS",
                                     "HM",
                                     "H",
                                     "MS",
                                     "M",
                                     "S",
                                     std::string(game::LocalizationKeysContainer::MaxKey),
                                     std::string(game::LocalizationKeysContainer::UpgradeKey),
                                     std::string(game::LocalizationKeysContainer::UnlockKey),
                                     std::string(game::LocalizationKeysContainer::CollectablesPartsFormatKey),
                                     std::string(game::LocalizationKeysContainer::RefreshInFormatKey),
                                     std::string(game::LocalizationKeysContainer::InactiveKey),
                                     std::string(game::LocalizationKeysContainer::Claim)};
    // Taken from the enum rather than written out, so a tier added later fails this test until its
    // league has a text.
    for (game::PartTier tier : game::EnumExtensions::GetEnumValues<game::PartTier>()) {
        keys.emplace_back(game::PartTierExtensions::GetLeagueLocalizationKey(tier));
    }
    // Covers LoadingPhrase_0 to LoadingPhrase_4.
    for (int phrase = 0; phrase < 5; ++phrase) keys.push_back("LoadingPhrase_" + std::to_string(phrase));
    // Goes through the whole language enum, though English is the one language the configuration
    // offers. Every enumerator needs a text for its own name, under a key such as
    // Settings_lang_en.
    for (game::LanguageType language : engine::EnumValues<game::LanguageType>()) {
        keys.push_back("Settings_lang_" + engine::EnumToString(language));
    }
    for (const std::string& key : keys) {
        std::string text;
        EXPECT_TRUE(localization.TryLocalize(key, text)) << key;
        // A key can be present with no text behind it, so finding the key is not enough.
        EXPECT_FALSE(localization.IsTextEmptyInEnglish(key)) << key;
    }
}
