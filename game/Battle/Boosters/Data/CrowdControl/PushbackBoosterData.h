#pragma once

#include <string_view>

#include "game/Data/Booster/Abstractions/BoosterEffectData.h"
#include "game/Data/Skills/ActiveSkillsData.h"

namespace game {

// Throws back the enemies near the player once, as the pushback gadget would, at the equipped gadget's
// level (level 0, tier 1 without one).
class PushbackBoosterData final : public BoosterEffectData {
public:
    static constexpr std::string_view TypeName = "Data.Booster.CrowdControl.PushbackBoosterData";

    DefinitionReference<PushbackActiveSkillData> PushbackData;

    void LinkReferences(IDefinitionsProvider& definitions) override {
        PushbackData.Link(definitions, Id(), "PushbackData");
    }
    template <class V>
    void Visit(V& v) {
        BoosterEffectData::Visit(v);
        v("PushbackData", PushbackData);
    }
};

}  // namespace game
