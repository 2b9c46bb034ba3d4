#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "game/Core/App/Definitions/DataAssetById.h"
#include "game/Core/App/Definitions/DefinitionRef.h"
#include "game/Core/App/Definitions/IDefinition.h"
#include "game/Data/Booster/ModifyingParameters/ParamModificatorBoosterData.h"
#include "game/Data/Locks/Lock.h"
#include "game/Data/SerializedTime.h"

namespace game {

// One level of an ad buff: its bonus in percent and the total pumps that reach it.
struct AdBuffLevel {
    std::int32_t BonusPercent = 0;
    std::int32_t TotalAdsRequired = 0;

    template <class V>
    void Visit(V& v) {
        v("BonusPercent", BonusPercent);
        v("TotalAdsRequired", TotalAdsRequired);
    }
};

// One ad buff: the time a pump adds, the most it holds before ad pumps wait, the time between free
// pumps, the booster it gives while it runs and its levels (ascending, the first one at 0 pumps).
class AdBuffConfig final : public DataAssetById {
public:
    static constexpr std::string_view TypeName = "Meta.AdBuffs.AdBuffConfig";

    SerializedTime Duration;
    SerializedTime MaxDuration;
    SerializedTime FreeCooldown;
    DefinitionRef<ParamModificatorBoosterData> Booster;
    std::vector<AdBuffLevel> Levels;

    // Throws InvalidOperationException naming the asset and the field: Duration of 0 or less (the free
    // top-up would never end), MaxDuration below Duration (an idle buff would wait for good), no levels
    // or a first level above 0 pumps, levels out of order, no booster.
    void Validate() const;

    template <class V>
    void Visit(V& v) {
        v("Duration", Duration);
        v("MaxDuration", MaxDuration);
        v("FreeCooldown", FreeCooldown);
        v("Booster", Booster);
        v("Levels", Levels);
    }
};

// The ad buffs as a whole: the unlock condition of the feature's screens and badges.
class AdBuffGlobalConfig final : public IDefinitionSingle {
public:
    static constexpr std::string_view TypeName = "Meta.AdBuffs.AdBuffGlobalConfig";

    std::shared_ptr<game::Lock> ActivationLock;

    template <class V>
    void Visit(V& v) {
        v("ActivationLock", ActivationLock);
    }
};

}  // namespace game
