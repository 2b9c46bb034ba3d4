/*
 * Passes linking on to the node records that hold references; null records and records without
 * references are skipped.
 */
#include "game/Core/FSM/Runtime/Core/FSMDataObject.h"

namespace game {

void FSMDataObject::LinkReferences(IDefinitionsProvider& definitions) {
    for (FSMNodeLinkData& node : Nodes) {
        if (auto* linked = dynamic_cast<IDefinitionWithReferences*>(node.Data.get()))
            linked->LinkReferences(definitions);
    }
}

}  // namespace game
