/*
 * Links definitions in one pass; the first failure's exception ends it, leaving later definitions
 * unlinked.
 */
#include "game/Core/App/Definitions/DefinitionReference.h"

namespace game {

void IDefinitionWithReferences::LinkAll(IDefinitionsProvider& definitions) {
    for (IDefinitionWithReferences* definition : definitions.GetAllOf<IDefinitionWithReferences>())
        definition->LinkReferences(definitions);
}

}  // namespace game
