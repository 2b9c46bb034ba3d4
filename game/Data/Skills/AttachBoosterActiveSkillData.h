#pragma once

#include <string_view>

#include "game/Core/Definitions/DataAssetById.h"
#include "game/Core/Definitions/DefinitionReference.h"

namespace game {

class BoosterEffectData;

// An active skill kind that attaches a booster to the player while the skill is active.
class AttachBoosterActiveSkillData final : public DataAssetById, public IDefinitionWithReferences {
public:
    static constexpr std::string_view TypeName = "Data.Skills.AttachBoosterActiveSkillData";

    DefinitionReference<BoosterEffectData> Booster;

    void LinkReferences(IDefinitionsProvider& definitions) override;

    template <class V>
    void Visit(V& v) {
        v("Booster", Booster);
    }
};

}  // namespace game
