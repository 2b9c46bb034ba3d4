/*
 * Forwards shipped-asset queries to the registry in the ShippedContent, keeping no state of its
 * own.
 */
#include "game/Core/Definitions/DefinitionType.h"

#include "engine/core/Exceptions.h"
#include "engine/scene/AssetRegistry.h"

namespace game {

std::shared_ptr<const engine::TextAsset> DefinitionType::ShippedText(const ShippedContent& content,
                                                                     std::string_view path) {
    return content.assets.TryLoadText(path);
}

bool DefinitionType::ShippedExists(const ShippedContent& content, std::string_view path) const {
    // The path is tried as given first, so "a/b" matches "a/b", then "a/b.json", then "a/b.txt".
    for (const char* extension : {"", ".json", ".txt"}) {
        if (content.assets.Exists(std::string(path) + extension)) return true;
    }
    return false;
}

}  // namespace game
