/*
 * Serves one record, given ready-made or made by the factory on demand; callers get a raw pointer
 * and ownership stays here.
 */
#include "game/Core/App/Definitions/LazyDefinition.h"

#include <utility>

namespace game {

LazyDefinition::LazyDefinition(const DefinitionType& type, Factory factory, ExtraDataMap extraData)
    : _type(type), _factory(std::move(factory)), _extraData(std::move(extraData)) {}

LazyDefinition::LazyDefinition(const DefinitionType& type, std::shared_ptr<IDefinition> created,
                               ExtraDataMap extraData)
    : _type(type), _cached(std::move(created)), _extraData(std::move(extraData)) {}

IDefinition* LazyDefinition::GetOrCreate() {
    // An object built from a null record has no factory; calling the empty function would throw.
    if (!_cached && _factory) _cached = _factory();
    return _cached.get();
}

}  // namespace game
