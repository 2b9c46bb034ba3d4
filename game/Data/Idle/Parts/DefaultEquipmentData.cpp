/*
 * Resolves the starting items' ids to resource definitions, which EquipData::Item() returns
 * afterwards.
 */
#include "game/Data/Idle/Parts/DefaultEquipmentData.h"

#include "engine/core/Exceptions.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"

namespace game {

void DefaultEquipmentData::LinkReferences(IDefinitionsProvider& definitions) {
    for (EquipData& entry : defaultEquipment) {
        GameResourceBase* resource = nullptr;
        // The first unresolved id ends the loop: entries before it are already linked, later ones
        // are left untouched.
        if (!definitions.TryGet(entry.item, resource) || !resource) {
            throw engine::InvalidOperationException("DefaultEquipmentData: the item \"" + entry.item +
                                                    "\" is no resource of the definitions");
        }
        entry.SetItem(resource);
    }
}

}  // namespace game
