/*
 * Indexes the definitions of an installation by type and by id in the constructor, then answers
 * lookups from those maps. The maps borrow pointers that the definitions list keeps alive. A
 * conflict or a missing id throws during construction, so a provider that exists is fully indexed.
 * FindById adds the error for an unknown id to TryFindById, and GetExtraData relies on FindById
 * for it.
 */
#include "game/Core/App/Definitions/DefinitionsProvider.h"

#include <utility>

#include "engine/core/Exceptions.h"

namespace game {

DefinitionsProvider::DefinitionsProvider(DefinitionsList definitions, std::int32_t version)
    : _version(version), _allDefinitions(std::move(definitions)) {
    // Read from the member, as the parameter has been moved from.
    const std::vector<ILazyDefinition*>& items = _allDefinitions.Items();
    _byIdDefinitions.reserve(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        ILazyDefinition* definition = items[i];
        const DefinitionType& type = definition->Type();
        if (type.IsSingle()) {
            // On a clash emplace keeps the first entry, so slot leads to the earlier definition
            // for the message.
            auto [slot, added] = _singleDefinitionMap.emplace(type.Id(), definition);
            if (!added) {
                throw engine::ArgumentException("Two single records of type " + type.FullName() + ": in " +
                                                SourceOf(slot->second) + " and in " +
                                                _allDefinitions.SourceOf(i));
            }
        }
        // Not an else: a type can be both single and found by id.
        if (!type.IsById()) continue;
        std::string id;
        // A table row is the record itself and gives its id directly. For a data asset the id
        // comes from the resources map, so that indexing does not load it.
        if (auto* record = dynamic_cast<IDefinitionById*>(definition)) {
            id = record->Id();
        } else {
            const ExtraDataMap& extraData = definition->ExtraData();
            auto found = extraData.find(IDefinitionById::IdKeyResMap);
            if (found == extraData.end()) {
                throw engine::KeyNotFoundException(
                    "The " + _allDefinitions.SourceOf(i) + " of type " + type.FullName() + " has no \"" +
                    std::string(IDefinitionById::IdKeyResMap) + "\" in the resources map");
            }
            id = found->second;
        }
        auto [slot, added] = _byIdDefinitions.emplace(std::move(id), definition);
        if (!added) {
            // The message uses the key in the map because id may have been moved from.
            throw engine::ArgumentException("Duplicate definition id \"" + slot->first + "\": in " +
                                            SourceOf(slot->second) + " and in " +
                                            _allDefinitions.SourceOf(i));
        }
    }
}

std::string DefinitionsProvider::SourceOf(const ILazyDefinition* definition) const {
    const std::vector<ILazyDefinition*>& items = _allDefinitions.Items();
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i] == definition) return _allDefinitions.SourceOf(i);
    }
    return "an unknown source";
}

const ExtraDataMap& DefinitionsProvider::GetExtraData(std::string_view defId) {
    return FindById(defId).ExtraData();
}

ILazyDefinition& DefinitionsProvider::FindSingle(engine::TypeId type, std::string_view typeName) {
    auto found = _singleDefinitionMap.find(type);
    if (found == _singleDefinitionMap.end()) {
        throw engine::KeyNotFoundException("There is no single definition of type " + std::string(typeName));
    }
    return *found->second;
}

ILazyDefinition& DefinitionsProvider::FindById(std::string_view id) {
    if (ILazyDefinition* found = TryFindById(id)) return *found;
    throw engine::KeyNotFoundException("There is no definition with id \"" + std::string(id) + "\"");
}

ILazyDefinition* DefinitionsProvider::TryFindById(std::string_view id) {
    auto found = _byIdDefinitions.find(id);
    return found == _byIdDefinitions.end() ? nullptr : found->second;
}

}  // namespace game
