#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/Data/Idle/QuickAds/QuickAdVariant.h"

namespace game {

// One candidate pet of a pet offer: a given pet and skin, or any unequipped pet and a random skin.
struct AdvertisementPetData {
    std::string PetId;
    std::string SkinId;
    bool RandomPet = false;
    bool RandomSkin = false;
    std::int32_t PetLevel = 1;
    std::int32_t TimeInSeconds = 120;

    // The candidate used when none of a variant qualifies.
    static const AdvertisementPetData& Default();

    template <class V>
    void Visit(V& v) {
        v("PetId", PetId);
        v("SkinId", SkinId);
        v("RandomPet", RandomPet);
        v("RandomSkin", RandomSkin);
        v("PetLevel", PetLevel);
        v("TimeInSeconds", TimeInSeconds);
    }
};

// A quick ad that grants a temporary pet fighting beside the player character.
class QuickAdPetVariant final : public QuickAdVariant {
public:
    static constexpr std::string_view TypeName = "Data.Idle.QuickAds.QuickAdPetVariant";

    QuickAdPetVariant() { QuickAdType = QuickAdType::Pet; }

    std::vector<AdvertisementPetData> PetDataList;

    bool MatchesType() const override { return QuickAdType == QuickAdType::Pet; }

    template <class V>
    void Visit(V& v) {
        QuickAdVariant::Visit(v);
        v("PetDataList", PetDataList);
    }
};

}  // namespace game
