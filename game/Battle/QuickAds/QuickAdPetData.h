#pragma once

#include <utility>

#include "game/Data/Idle/QuickAds/QuickAdPetVariant.h"
#include "game/Progress/Pets/PetInfoWrapper.h"

namespace game {

struct PetSkinConfig;

// The pet a pet offer grants: the chosen candidate (or the default one), the pet and its skin. Read-only.
class QuickAdPetData {
public:
    QuickAdPetData(const AdvertisementPetData& adPetData, PetInfoWrapper petInfoData,
                   const game::PetSkinConfig* petSkinConfig)
        : _adPetData(&adPetData), _petInfoData(std::move(petInfoData)), _petSkinConfig(petSkinConfig) {}

    const AdvertisementPetData& AdPetData() const { return *_adPetData; }
    const PetInfoWrapper& PetInfoData() const { return _petInfoData; }
    // The skin's object template, icons and legendary bonuses.
    const game::PetSkinConfig* PetSkinConfig() const { return _petSkinConfig; }

private:
    const AdvertisementPetData* _adPetData;
    PetInfoWrapper _petInfoData;
    const game::PetSkinConfig* _petSkinConfig;
};

}  // namespace game
