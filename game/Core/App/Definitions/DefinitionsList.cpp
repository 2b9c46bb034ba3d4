/*
 * Appends definitions to parallel vectors: an item's index leads to its source, and the source's
 * to its name. The owners vector keeps the pointed-to records and assets alive.
 */
#include "game/Core/App/Definitions/DefinitionsList.h"

#include <utility>

namespace game {

void DefinitionsList::AddTable(std::string tableName, DefinitionTable table) {
    const auto source = static_cast<std::uint32_t>(_sources.size());
    _sources.push_back({std::move(tableName), true});
    _items.reserve(_items.size() + table.rows.size());
    for (IDefinition* row : table.rows) {
        _items.push_back(row);
        _sourceOfItem.push_back(source);
    }
    _owners.push_back(std::move(table.storage));
}

void DefinitionsList::AddAsset(std::string assetName, std::unique_ptr<ILazyDefinition> definition) {
    // The size is taken before the push, so it is the index of the source added next.
    _sourceOfItem.push_back(static_cast<std::uint32_t>(_sources.size()));
    _sources.push_back({std::move(assetName), false});
    _items.push_back(definition.get());
    _owners.push_back(std::shared_ptr<ILazyDefinition>(std::move(definition)));
}

std::string DefinitionsList::SourceOf(std::size_t index) const {
    const Source& source = _sources[_sourceOfItem[index]];
    return (source.table ? "table " : "data asset ") + source.name;
}

}  // namespace game
