#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/Core/App/Definitions/DefinitionType.h"
#include "game/Core/App/Definitions/IDefinition.h"

namespace game {

class IResourceProvider;

// A grouping record: each record it lists gets the entry ExtraDataKey → this record's id in its extra
// data when the resources map is built, so that the group of a record is found from the record's id
// (IDefinitionsProvider::GetFromExtraData). Read only by the resources-map builder.
class IShouldBeInExtraData : public virtual IDefinitionById {
public:
    // The short type name of the implementing record type, which GetFromExtraData looks up.
    virtual std::string ExtraDataKey() const { return std::string(Type().Name()); }
    // The records of the group, loaded through `resources`.
    virtual std::vector<std::shared_ptr<const IDefinitionById>> InObjects(
        IResourceProvider& resources) const = 0;
};

}  // namespace game
