#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/di/TypeList.h"
#include "game/Core/App/Definitions/DefinitionsList.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"

namespace game {

// The definitions of one installation: every table record and every data asset, indexed by single
// type and by id when it is built.
class DefinitionsProvider final : public IDefinitionsProvider {
public:
    using Interfaces = engine::TypeList<IDefinitionsProvider>;

    // Throws ArgumentException for two records with one id (across all types) or two single records
    // of one type, naming the id or type and where both came from; KeyNotFoundException for a data
    // asset with an id whose resources-map entry has no "DefinitionId".
    DefinitionsProvider(DefinitionsList definitions, std::int32_t version);

    std::int32_t Version() const override { return _version; }
    const std::vector<ILazyDefinition*>& GetAll() const override { return _allDefinitions.Items(); }
    const ExtraDataMap& GetExtraData(std::string_view defId) override;

    // The definitions GetAllOf<T> would give, not created, as a new list.
    template <class T>
    std::vector<ILazyDefinition*> GetAllOfLazy() const {
        std::vector<ILazyDefinition*> matching;
        for (ILazyDefinition* definition : GetAll()) {
            if (definition->Type().IsA<T>()) matching.push_back(definition);
        }
        return matching;
    }

protected:
    ILazyDefinition& FindSingle(engine::TypeId type, std::string_view typeName) override;
    ILazyDefinition& FindById(std::string_view id) override;
    ILazyDefinition* TryFindById(std::string_view id) override;
    std::shared_ptr<void>& CachedRequest(engine::TypeId type) override { return _cachedRequests[type]; }

private:
    // Where a definition came from (a linear search: only error messages need it).
    std::string SourceOf(const ILazyDefinition* definition) const;

    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };

    std::int32_t _version;
    DefinitionsList _allDefinitions;
    std::unordered_map<engine::TypeId, ILazyDefinition*> _singleDefinitionMap;
    std::unordered_map<std::string, ILazyDefinition*, TextHash, std::equal_to<>> _byIdDefinitions;
    std::unordered_map<engine::TypeId, std::shared_ptr<void>> _cachedRequests;
};

}  // namespace game
