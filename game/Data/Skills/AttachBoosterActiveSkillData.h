#pragma once

#include <string>
#include <string_view>

#include "game/Data/Idle/Parts/EquipType.h"
#include "game/Data/Skills/BasePartSkillData.h"
#include "game/Utils/OptionalValue/Optional.h"

namespace game {

class BoosterEffectData;

// An active skill that attaches a booster to the player for the row's duration.
class AttachBoosterActiveSkillData final : public PartActiveSkillData {
public:
    static constexpr std::string_view TypeName = "Data.Idle.AttachBoosterActiveSkillData";

    DefinitionReference<BoosterEffectData> Booster;
    // Which upgrade table holds the rows: "Skill_Speedup", "Skill_CritChanceup" or "Skill_Damageup".
    std::string GoogleTableSheetId;
    // When enabled, the effects shown follow the tier of the part in that slot.
    Optional<EquipType> EffectTierByEquipType;

    void LinkReferences(IDefinitionsProvider& definitions) override;

    template <class V>
    void Visit(V& v) {
        PartActiveSkillData::Visit(v);
        v("Booster", Booster);
        v("GoogleTableSheetId", GoogleTableSheetId);
        v("EffectTierByEquipType", EffectTierByEquipType);
    }
};

}  // namespace game
