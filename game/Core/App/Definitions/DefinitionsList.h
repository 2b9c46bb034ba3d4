#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/Core/App/Definitions/DefinitionTable.h"
#include "game/Core/App/Definitions/IDefinition.h"

namespace game {

// Every definition of one installation in install order, with what owns them and where each came
// from (for error messages that name the table or the asset).
class DefinitionsList {
public:
    // Appends the rows of the table named `tableName` in file order.
    void AddTable(std::string tableName, DefinitionTable table);
    // Appends one data asset named `assetName`.
    void AddAsset(std::string assetName, std::unique_ptr<ILazyDefinition> definition);

    const std::vector<ILazyDefinition*>& Items() const { return _items; }
    std::size_t Size() const { return _items.size(); }
    // "table Configs/Definitions/Data.AccountLevelProgression" or "data asset AvailableLanguagesConfig".
    std::string SourceOf(std::size_t index) const;

private:
    struct Source {
        std::string name;
        bool table = false;
    };

    std::vector<ILazyDefinition*> _items;
    std::vector<std::uint32_t> _sourceOfItem;
    std::vector<Source> _sources;
    std::vector<std::shared_ptr<void>> _owners;
};

}  // namespace game
