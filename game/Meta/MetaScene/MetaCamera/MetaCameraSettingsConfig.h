#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "game/Battle/Player/PlayerInventoryView.h"
#include "game/Core/App/Definitions/DefinitionReference.h"
#include "game/Core/App/Definitions/IDefinition.h"
#include "game/Data/Idle/Parts/BodyPartTiersGroup.h"
#include "game/Data/Idle/Parts/PartTier.h"
#include "game/Utils/CameraViewSettings.h"

namespace game {

class IPartInventoryData;

// The hub's framings of one chair tier: the inventory view's (also the collaboration view's) and the
// home view's.
struct PartTierCameraSettings {
    PartTier Tier = PartTier::Tier1;
    CameraViewSettings InventoryViewSettings;
    CameraViewSettings MainViewSettings;

    template <class V>
    void Visit(V& v) {
        v("Tier", Tier);
        v("InventoryViewSettings", InventoryViewSettings);
        v("MainViewSettings", MainViewSettings);
    }
};

// The framings of the chairs of one body-part group, per tier.
struct BodyPartTierCameraSettings {
    DefinitionReference<BodyPartTiersGroup> Group;
    std::vector<game::PartTierCameraSettings> PartTierCameraSettings;

    template <class V>
    void Visit(V& v) {
        v("Group", Group);
        v("PartTierCameraSettings", PartTierCameraSettings);
    }
};

// How the meta scene's cameras frame the player's chair: per body-part group, tier and view. The first
// group listing the chair's part id counts, then the first entry of its tier.
class MetaCameraSettingsConfig final : public IDefinitionSingle, public IDefinitionWithReferences {
public:
    static constexpr std::string_view TypeName = "Data.MetaCameraSettingsConfig";

    std::vector<BodyPartTierCameraSettings> CameraSettings;

    // The framing of `view` for the chair; false, with the error logged, when no group lists the part or
    // its group has no entry of the part's tier.
    bool TryGetCameraViewSettings(const IPartInventoryData& partInventoryData, PlayerInventoryView view,
                                  CameraViewSettings& settings) const;

    // Links the groups; a group that is not named or has no tier entries fails naming the field.
    void LinkReferences(IDefinitionsProvider& definitions) override;

    template <class V>
    void Visit(V& v) {
        v("CameraSettings", CameraSettings);
    }
};

}  // namespace game
