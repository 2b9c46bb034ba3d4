#pragma once

#include <vector>

#include "game/Core/App/Definitions/IDefinition.h"

namespace game {

class LazyDefinitionExtensions {
public:
    // The created record of each definition, in order (null where one cannot be made).
    static std::vector<IDefinition*> ToDefinitionsList(const std::vector<ILazyDefinition*>& definitions) {
        std::vector<IDefinition*> list;
        list.reserve(definitions.size());
        for (ILazyDefinition* definition : definitions) list.push_back(definition->GetOrCreate());
        return list;
    }

    // The same as records of type T (null where a record is not a T).
    template <class T>
    static std::vector<T*> ToDefinitionsList(const std::vector<ILazyDefinition*>& definitions) {
        std::vector<T*> list;
        list.reserve(definitions.size());
        for (ILazyDefinition* definition : definitions)
            list.push_back(dynamic_cast<T*>(definition->GetOrCreate()));
        return list;
    }
};

}  // namespace game
