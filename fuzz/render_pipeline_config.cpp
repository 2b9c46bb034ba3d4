// The render pipeline's configuration and the render settings and effects beside it (KovraRender/*.json),
// read as the resources map reads its data assets; the pipeline's configuration is then checked as the
// pipeline checks it before it draws. The record type is the one whose name the input holds (its
// "$type"), else one picked by the first byte, so that mutations still reach every type.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Exceptions.h"
#include "fuzz/FuzzInput.h"
#include "game/Contexts/Installers/GameTypes.h"
#include "game/Core/App/Definitions/DefinitionType.h"
#include "game/Core/App/ResourceSystem/TypeRegistry.h"
#include "game/Core/KovraRender/Runtime/SRP/KovraRenderPipelineConfig.h"

namespace {

// The data asset types of the render pipeline's folder.
const std::vector<const game::DefinitionType*>& RenderTypes() {
    static const std::vector<const game::DefinitionType*> types = [] {
        fuzz::QuietLog();
        game::GameTypes::Register();
        std::vector<const game::DefinitionType*> found;
        for (const game::TypeDescriptor* descriptor : game::TypeRegistry::All()) {
            const auto* type = dynamic_cast<const game::DefinitionType*>(descriptor);
            if (type && type->FullName().starts_with("KovraRender.")) found.push_back(type);
        }
        std::sort(found.begin(), found.end(),
                  [](const auto* a, const auto* b) { return a->FullName() < b->FullName(); });
        if (found.empty())
            throw engine::InvalidOperationException(
                "the render pipeline's data asset types are not registered");
        return found;
    }();
    return types;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<const game::DefinitionType*>& types = RenderTypes();
    if (size == 0) return 0;
    const std::string_view text = fuzz::Text(data, size);
    const game::DefinitionType* type = types[data[0] % types.size()];
    for (const game::DefinitionType* candidate : types) {
        if (text.find("\"" + std::string(candidate->FullName()) + "\"") != std::string_view::npos)
            type = candidate;
    }
    try {
        const std::shared_ptr<game::IDefinition> read =
            type->ReadDataAsset(text, "Fuzz", "KovraRender/Fuzz.json");
        if (auto* config = dynamic_cast<game::KovraRenderPipelineConfig*>(read.get()))
            config->Validate("Fuzz");
    } catch (const engine::FormatException&) {
    }
    return 0;
}
