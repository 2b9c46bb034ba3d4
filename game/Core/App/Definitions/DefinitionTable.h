#pragma once

#include <memory>
#include <vector>

#include "game/Core/App/Definitions/IDefinition.h"

namespace game {

// The records of one configuration table in file order, with the storage that owns them.
struct DefinitionTable {
    std::shared_ptr<void> storage;
    std::vector<IDefinition*> rows;

    // The rows of `records`, which the table then owns.
    template <class T>
    static DefinitionTable Of(std::shared_ptr<std::vector<T>> records) {
        DefinitionTable table;
        table.rows.reserve(records->size());
        for (T& record : *records) table.rows.push_back(&record);
        table.storage = std::move(records);
        return table;
    }
};

}  // namespace game
