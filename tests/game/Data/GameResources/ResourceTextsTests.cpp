#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "engine/platform/File.h"
#include "engine/serialization/Json.h"
#include "tests/support/TempFolder.h"

// Every shipped resource record has its English title and description; a scaled resource shows its
// base resource's, so it needs none of its own.
TEST(ResourceTextsTests, EveryShippedStackableResourceHasItsEnglishTitleAndDescription) {
    const auto content = testing_support::SourceRoot() / "content";
    const auto texts = engine::FromJson<std::map<std::string, std::string>>(
        engine::File::ReadAllText(content / "Localization" / "en.json"));
    int checked = 0;
    for (const auto& entry : std::filesystem::directory_iterator(content / "Configs" / "Resources")) {
        const std::string id = entry.path().stem().string();
        if (engine::File::ReadAllText(entry.path()).find("ScaledBy") != std::string::npos) continue;
        SCOPED_TRACE(id);
        ++checked;
        EXPECT_TRUE(texts.count(id + "_title"));
        EXPECT_TRUE(texts.count(id + "_desc"));
    }
    EXPECT_GE(checked, 10);
}
