/*
 * Links the drop set reference of each settings entry, passing the owner's type and field path.
 */
#include "game/Data/Drop/DropData.h"

namespace game {

void DropData::LinkReferences(IDefinitionsProvider& definitions) {
    for (DropSetSettings& settings : dropSettings)
        settings.dropSet.Link(definitions, TypeName, "dropSettings.dropSet");
}

}  // namespace game
