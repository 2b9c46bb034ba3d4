#pragma once

#include <memory>
#include <string>

#include "game/Data/Idle/Parts/FixedPartDrop.h"
#include "game/Meta/GameResources/ResourceData.h"
#include "game/Meta/Parts/IPartInventoryData.h"
#include "game/Meta/Parts/PartsUpgradeModule.h"

namespace game {

// The owned parts. Records changed here are saved with the parts' state.
class PartsModule {
public:
    virtual ~PartsModule() = default;
    // Sets or clears a part's bonus flag.
    virtual void SetBonusFlag(IPartInventoryData& part, bool value) { part.SetBonusFlag(value); }
    // A new part record for a fixed part reward, not added to the wallet.
    virtual ResourceData CreateDropResource(const FixedPartDrop& drop,
                                            PartsUpgradeModule& partsUpgradeModule) {
        (void)drop;
        (void)partsUpgradeModule;
        return {};
    }
};

}  // namespace game
