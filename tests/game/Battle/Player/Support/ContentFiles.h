#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "tests/game/Battle/Player/Support/DocumentTemplates.h"
#include "tests/game/Battle/Units/Support/UnitsTestContext.h"
#include "tests/support/HeadlessWorld.h"

namespace units_test {

// The shipped content, read the way the game reads it: every data asset of the folders (searched
// through their subfolders) under its file name, and every template document by its file name.
class ContentFiles {
public:
    static std::filesystem::path Root();
    static std::string ReadText(const std::filesystem::path& file);
    // The .json files under `folder` of the content, sorted.
    static std::vector<std::filesystem::path> Files(const std::string& folder);
    // Lets `world` find the content's assets by name (animator controllers, materials, meshes), as the
    // templates that name them need when they are built.
    static void ServeAssets(testing_support::HeadlessWorld& world);

    // Reads the data assets of `folders` into `definitions`, then links every reference. Throws
    // FormatException naming the file for an unknown type.
    static void LoadDefinitions(TestDefinitions& definitions, std::initializer_list<const char*> folders);
    // Builds the templates of `folders` into `templates`; the names built, in file order.
    static std::vector<std::string> LoadTemplates(DocumentTemplates& templates,
                                                  std::initializer_list<const char*> folders);
};

}  // namespace units_test
