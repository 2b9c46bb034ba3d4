#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Sprite.h"
#include "game/Core/App/Definitions/DataAssetById.h"
#include "game/Core/App/Definitions/DefinitionTypeOf.h"
#include "game/Core/App/Definitions/DefinitionsList.h"
#include "game/Core/App/Definitions/DefinitionsProvider.h"
#include "game/Data/GameResources/GameResource.h"

namespace economy_test {

// Configuration records made in code, installed as one-row tables of a definitions provider, so that
// lookups by id and by kind answer as they do for content. Records keep their addresses.
class RecordsInCode {
public:
    // Adds `record` (a DataAssetById gets `id` as its asset name) and returns the installed copy.
    template <class T>
    T& Add(T record, std::string id = {}) {
        game::RegisterDefinitionType<T>();
        if constexpr (std::is_base_of_v<game::DataAssetById, T>) {
            if (!id.empty()) record.SetAssetName(id);
        }
        auto rows = std::make_shared<std::vector<T>>();
        rows->push_back(std::move(record));
        T& added = rows->front();
        _list.AddTable("table " + std::to_string(++_tables), game::DefinitionTable::Of(std::move(rows)));
        return added;
    }

    // The provider over every record added so far (made once; add nothing afterwards).
    game::DefinitionsProvider& Provider() {
        if (!_provider) _provider = std::make_unique<game::DefinitionsProvider>(std::move(_list), 0);
        return *_provider;
    }

private:
    game::DefinitionsList _list;
    int _tables = 0;
    std::unique_ptr<game::DefinitionsProvider> _provider;
};

inline engine::SpritePtr SpriteNamed(std::string name) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = std::move(name);
    sprite->texture = "test";
    return sprite;
}

// A stackable resource known by `id`.
inline game::GameResource NamedResource(std::string id) {
    game::GameResource resource;
    resource.SetAssetName(std::move(id));
    return resource;
}

}  // namespace economy_test
