#include "game/Core/Definitions/DefinitionType.h"

#include "engine/core/Exceptions.h"
#include "engine/scene/AssetRegistry.h"

namespace game {

std::shared_ptr<const engine::TextAsset> DefinitionType::ShippedText(std::string_view path) {
    return engine::AssetRegistry::Current().TryLoadText(path);
}

bool DefinitionType::ShippedExists(std::string_view path) const {
    const engine::AssetRegistry& assets = engine::AssetRegistry::Current();
    for (const char* extension : {"", ".json", ".txt"}) {
        if (assets.Exists(std::string(path) + extension)) return true;
    }
    return false;
}

}  // namespace game
