#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/Core/App/Definitions/DefinitionReference.h"
#include "game/Core/App/Definitions/IDefinition.h"
#include "game/Data/GameResources/GameResourceBase.h"
#include "game/Data/GameResources/Grade.h"
#include "game/Data/Idle/Parts/EquipType.h"

namespace game {

// One item of the starting equipment: the slot, the resource definition (by id) and its grade.
struct EquipData {
    EquipType type = EquipType::None;
    std::string item;
    Grade grade = Grade::Common;

    // The resource definition of `item`; null until linked.
    const GameResourceBase* Item() const { return _item; }
    void SetItem(const GameResourceBase* resource) { _item = resource; }

    template <class V>
    void Visit(V& v) {
        v("type", type);
        v("item", item);
        v("grade", grade);
    }

private:
    const GameResourceBase* _item = nullptr;
};

// The equipment a new player starts with; one record.
class DefaultEquipmentData final : public IDefinitionSingle, public IDefinitionWithReferences {
public:
    static constexpr std::string_view TypeName = "Data.Idle.Parts.DefaultEquipmentData";

    std::vector<EquipData> defaultEquipment;

    // Finds every item's definition. Throws InvalidOperationException naming the id when the
    // definitions have no resource of that id.
    void LinkReferences(IDefinitionsProvider& definitions) override;

    template <class V>
    void Visit(V& v) {
        v("defaultEquipment", defaultEquipment);
    }
};

}  // namespace game
