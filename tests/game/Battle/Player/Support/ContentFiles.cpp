/*
 * Reads the JSON files of the content folder and passes them on to the engine's asset registry, a
 * definition store or a template provider. Both loaders walk the sorted list from Files, read each
 * file with ReadText and store the result under the file name without its extension.
 */
#include "tests/game/Battle/Player/Support/ContentFiles.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>

#include "engine/core/Exceptions.h"
#include "engine/scene/AssetRegistry.h"
#include "engine/scene/AssetSource.h"
#include "engine/serialization/JsonValue.h"
#include "game/Core/App/Definitions/DefinitionReference.h"
#include "game/Core/App/Definitions/DefinitionType.h"
#include "game/Core/App/ResourceSystem/TypeRegistry.h"
#include "tests/support/TempFolder.h"

namespace units_test {

std::filesystem::path ContentFiles::Root() {
    return testing_support::SourceRoot() / "content";
}

std::string ContentFiles::ReadText(const std::filesystem::path& file) {
    // Binary mode keeps the bytes as they are, with no newline translation.
    std::ifstream in(file, std::ios::binary);
    if (!in) throw engine::IOException("Cannot read " + file.string());
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::filesystem::path> ContentFiles::Files(const std::string& folder) {
    std::vector<std::filesystem::path> files;
    // The iterator throws a filesystem_error when the folder does not exist, so a mistyped folder
    // name does not pass as an empty one.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Root() / folder)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    }
    // Directory iteration has no guaranteed order; sorting makes the load order repeatable.
    std::sort(files.begin(), files.end());
    return files;
}

void ContentFiles::ServeAssets(testing_support::HeadlessWorld& world) {
    world.Engine().Assets().AddSource(std::make_unique<engine::ContentFolderSource>(Root()));
}

void ContentFiles::LoadDefinitions(TestDefinitions& definitions, std::initializer_list<const char*> folders) {
    for (const char* folder : folders) {
        for (const std::filesystem::path& file : Files(folder)) {
            const std::string text = ReadText(file);
            // This parse only serves to find the type tag; the definition type then reads the
            // whole text itself.
            const engine::JsonDocument document = engine::JsonDocument::Parse(text, file.filename().string());
            const std::string tag(document.Root().Get("$type").AsString());
            // The cast gives null both for a tag that is not found and for a type that is no
            // definition type, so both end in the exception below.
            const auto* type =
                dynamic_cast<const game::DefinitionType*>(game::TypeRegistry::FindEither(tag, tag));
            if (!type) throw engine::FormatException(file.filename().string() + ": unknown type " + tag);
            const std::string id = file.stem().string();
            definitions.Add(id, type->ReadDataAsset(text, id, file.filename().string()));
        }
    }
    // Linking waits until every folder is read, because an asset may refer to one that is loaded
    // later.
    game::IDefinitionWithReferences::LinkAll(definitions);
}

std::vector<std::string> ContentFiles::LoadTemplates(DocumentTemplates& templates,
                                                     std::initializer_list<const char*> folders) {
    std::vector<std::string> names;
    for (const char* folder : folders) {
        for (const std::filesystem::path& file : Files(folder)) {
            // Two files with the same stem are both listed in the names, but the later template
            // replaces the earlier one.
            names.push_back(file.stem().string());
            templates.Add(names.back(), ReadText(file));
        }
    }
    return names;
}

}  // namespace units_test
