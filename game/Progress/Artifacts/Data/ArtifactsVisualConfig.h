#pragma once

#include <map>
#include <string>
#include <string_view>

#include "game/Core/App/Definitions/IDefinition.h"
#include "game/Data/Idle/Rarity/RarityType.h"
#include "game/Progress/Artifacts/Data/ArtifactType.h"

namespace game {

// The frame of an artifact slot of one rarity.
struct ArtifactSlotVisual {
    std::string Foreground;
    std::string Background;

    template <class V>
    void Visit(V& v) {
        v("Foreground", Foreground);
        v("Background", Background);
    }
};

// The pictures of the artifact screens: one per slot, one frame per rarity.
class ArtifactsVisualConfig final : public IDefinitionSingle {
public:
    static constexpr std::string_view TypeName = "Meta.Artifacts.Data.ArtifactsVisualConfig";

    std::map<ArtifactType, std::string> ArtifactsVisuals;
    std::map<RarityType, ArtifactSlotVisual> SlotsVisual;

    template <class V>
    void Visit(V& v) {
        v("ArtifactsVisuals", ArtifactsVisuals);
        v("SlotsVisual", SlotsVisual);
    }
};

}  // namespace game
