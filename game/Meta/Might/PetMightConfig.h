#pragma once

#include <string_view>

#include "game/Core/App/Definitions/DataAssetById.h"
#include "game/Meta/Might/IMightConfig.h"

namespace game {

// The coefficients of the pets' share: per opened pet and further pet level, per unlocked and further
// level of epic and legendary skins.
class PetMightConfig final : public DataAssetById, public IMightConfig {
public:
    static constexpr std::string_view TypeName = "Meta.Might.PetMightConfig";

    float MightForOpenedPet = 0.0f;
    float MightForEachPetLevel = 0.0f;
    float MightForEpicSkinUnlocked = 0.0f;
    float MightForEpicSkinUpgraded = 0.0f;
    float MightForLegendarySkinUnlocked = 0.0f;
    float MightForLegendarySkinUpgraded = 0.0f;

    template <class V>
    void Visit(V& v) {
        v("MightForOpenedPet", MightForOpenedPet);
        v("MightForEachPetLevel", MightForEachPetLevel);
        v("MightForEpicSkinUnlocked", MightForEpicSkinUnlocked);
        v("MightForEpicSkinUpgraded", MightForEpicSkinUpgraded);
        v("MightForLegendarySkinUnlocked", MightForLegendarySkinUnlocked);
        v("MightForLegendarySkinUpgraded", MightForLegendarySkinUpgraded);
    }
};

}  // namespace game
