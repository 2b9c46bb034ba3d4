// Configuration tables, in their JSON and binary forms, as the content pack and downloaded bundles
// hold them. The first line names the record type (one the game registers); a first line that names
// none picks a type by its first byte, so that mutations still reach every type.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Exceptions.h"
#include "fuzz/FuzzInput.h"
#include "game/Contexts/Installers/GameTypes.h"
#include "game/Core/App/Definitions/DefinitionType.h"
#include "game/Core/App/ResourceSystem/TypeRegistry.h"

namespace {

const std::vector<const game::DefinitionType*>& DefinitionTypes() {
    static const std::vector<const game::DefinitionType*> types = [] {
        fuzz::QuietLog();
        game::GameTypes::Register();
        std::vector<const game::DefinitionType*> found;
        for (const game::TypeDescriptor* descriptor : game::TypeRegistry::All()) {
            if (const auto* type = dynamic_cast<const game::DefinitionType*>(descriptor))
                found.push_back(type);
        }
        std::sort(found.begin(), found.end(),
                  [](const auto* a, const auto* b) { return a->FullName() < b->FullName(); });
        return found;
    }();
    return types;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<const game::DefinitionType*>& types = DefinitionTypes();
    if (types.empty() || size == 0) return 0;
    std::string_view input = fuzz::Text(data, size);
    const std::size_t newline = input.find('\n');
    const std::string_view name = input.substr(0, newline);
    const game::DefinitionType* type = types[data[0] % types.size()];
    for (const game::DefinitionType* candidate : types) {
        if (candidate->FullName() == name) type = candidate;
    }
    const std::string_view table =
        newline == std::string_view::npos ? std::string_view() : input.substr(newline + 1);
    // Every table that reads converts to the other form, and reads back from it.
    try {
        const game::DefinitionTable rows = type->ReadJsonTable(table, "fuzz.json");
        const std::vector<std::uint8_t> bytes = type->WriteBinaryTable(rows);
        type->ReadBinaryTable(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                              "fuzz.bytes");
    } catch (const engine::FormatException&) {
    }
    try {
        const game::DefinitionTable rows = type->ReadBinaryTable(table, "fuzz.bytes");
        type->ReadJsonTable(type->WriteJsonTable(rows, 0), "fuzz.json");
    } catch (const engine::FormatException&) {
    }
    return 0;
}
