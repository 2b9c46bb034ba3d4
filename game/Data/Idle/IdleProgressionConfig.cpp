/*
 * Filters the prices of progression rows, refuses rows that cost nothing and registers the row
 * kinds for serialization. A missing price map fails while the row is read, but a map with no
 * positive amount fails only later, in LinkReferences.
 */
#include "game/Data/Idle/IdleProgressionConfig.h"

#include "engine/serialization/Subtypes.h"
#include "game/Core/App/Definitions/DefinitionType.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"

namespace game {

IdleBaseProgressionConfig::IdleBaseProgressionConfig(std::int32_t stacks,
                                                     const std::map<std::string, std::int32_t>& resources)
    : _stacks(stacks) {
    for (const auto& [id, amount] : resources) {
        if (amount > 0) _resources.emplace(id, amount);
    }
}

void IdleBaseProgressionConfig::Build(const std::optional<std::map<std::string, std::int32_t>>& resources,
                                      bool binary) {
    if (!resources) {
        constexpr const char* message = "Value cannot be null. (Parameter 'resources')";
        // A read error of either form, so that a table names where it failed.
        if (binary) throw engine::BinaryFormatException(message);
        throw engine::FormatException(message);
    }
    _resources.clear();
    // Zero and negative amounts are dropped without an error: amounts of 5, 0 and -2 leave just
    // the 5.
    for (const auto& [id, amount] : *resources) {
        if (amount > 0) _resources.emplace(id, amount);
    }
}

void IdleBaseProgressionConfig::LinkReferences(IDefinitionsProvider& definitions) {
    if (!_resources.empty()) return;
    std::size_t row = 0;
    for (ILazyDefinition* definition : definitions.GetAll()) {
        // IsCreated is tested first so that the search doesn't create definitions merely to
        // compare them. Only definitions of this row's type are counted, from 0, so the third row
        // of a table is reported as row 2.
        if (definition->IsCreated() && definition->GetOrCreate() == this) break;
        if (&definition->Type() == &Type()) ++row;
    }
    throw engine::InvalidOperationException(std::string(SheetId()) + ": row " + std::to_string(row) +
                                            " has no price amount above 0");
}

void RegisterIdleProgressionSubtypes() {
    ForEachIdleProgressionKind([]<class Kind>(int tag) {
        // Tags belong to a base type, so each kind is registered under both bases, with the same
        // number.
        engine::RegisterUnionTag<IIdleProgressionConfig, Kind>(static_cast<std::uint16_t>(tag));
        engine::RegisterUnionTag<IdleBaseProgressionConfig, Kind>(static_cast<std::uint16_t>(tag));
    });
}

}  // namespace game
