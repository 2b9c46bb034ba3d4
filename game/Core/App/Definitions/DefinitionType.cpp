/*
 * Keeps one process-wide serialization context holding the lookup that record references are
 * resolved with, and finds shipped assets by path. Callers get the context as const; the set and
 * clear calls change it.
 */
#include "game/Core/App/Definitions/DefinitionType.h"

#include "engine/core/Exceptions.h"
#include "engine/scene/AssetRegistry.h"
#include "engine/serialization/SerializationContext.h"
#include "game/Core/App/Definitions/DefinitionLookup.h"

namespace game {

namespace {
engine::SerializationContext& MutableReadContext() {
    static engine::SerializationContext context;
    return context;
}
}  // namespace

const engine::SerializationContext& DefinitionType::ReadContext() {
    return MutableReadContext();
}

void DefinitionType::SetReadLookup(const DefinitionLookup* lookup) {
    MutableReadContext().Set(lookup);
}

void DefinitionType::ClearReadContext(const DefinitionLookup* lookup) {
    // A newer lookup stays in place when an older one is cleared late.
    if (MutableReadContext().Find<const DefinitionLookup>() == lookup)
        MutableReadContext().Set<const DefinitionLookup>(nullptr);
}

std::shared_ptr<const engine::TextAsset> DefinitionType::ShippedText(const ShippedContent& content,
                                                                     std::string_view path) {
    return content.assets.TryLoadText(path);
}

bool DefinitionType::ShippedExists(const ShippedContent& content, std::string_view path) const {
    // The bare path comes first: for "A" the order is "A", "A.json", "A.txt".
    for (const char* extension : {"", ".json", ".txt"}) {
        if (content.assets.Exists(std::string(path) + extension)) return true;
    }
    return false;
}

}  // namespace game
