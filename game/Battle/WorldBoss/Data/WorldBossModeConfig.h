#pragma once

#include <string_view>
#include <vector>

#include "game/Battle/EffectCards/EffectCardSourceScriptableObject.h"
#include "game/Core/App/Definitions/DefinitionRef.h"
#include "game/Core/App/Definitions/IDefinition.h"

namespace game {

// One card moment of the world boss battle: after `TimeInterval` seconds of game time, counted from the
// moment before (the first from the start of the battle), one card is chosen from each of `Sources`.
struct WorldBossSourceSelection {
    float TimeInterval = 0;
    std::vector<DefinitionRef<EffectCardSourceScriptableObject>> Sources;

    template <class V>
    void Visit(V& v) {
        v("TimeInterval", TimeInterval);
        v("Sources", Sources);
    }
};

// The world boss mode's configuration, as far as its battle's card moments read it.
class WorldBossModeConfig final : public IDefinitionSingle {
public:
    static constexpr std::string_view TypeName = "Meta.ChallengeModes.WorldBoss.Data.WorldBossModeConfig";

    std::vector<WorldBossSourceSelection> CardSelections;

    template <class V>
    void Visit(V& v) {
        v("CardSelections", CardSelections);
    }
};

}  // namespace game
