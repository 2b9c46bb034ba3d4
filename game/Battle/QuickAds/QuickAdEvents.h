#pragma once

#include <memory>
#include <vector>

#include "game/Battle/QuickAds/QuickAdData.h"
#include "game/Data/Booster/EffectsProviders/BoosterEffectInfo.h"

namespace engine {
class SceneObject;
}

namespace game {

// Messages of the in-battle ad offers, published on the message broker. The offer is shared: the HUD
// and the windows keep it while it is on screen.

// An offer is made.
struct ShowQuickAdEvent {
    std::shared_ptr<const QuickAdData> Data;
};
// An offer was claimed; IsDoubled: the reward was doubled.
struct QuickAdClaimedEvent {
    std::shared_ptr<const QuickAdData> Data;
    bool IsDoubled = false;
};
// A quick-ad window is shown.
struct QuickAdModalOpenedEvent {};
// A quick-ad window closes, before its grant; RewardClaimed: an ad was watched, so the reward follows.
struct QuickAdModalClosedEvent {
    bool RewardClaimed = false;
    std::shared_ptr<const QuickAdData> Data;
};
// A claimed pet is to be spawned beside the player character with these start effects.
struct RequestSpawnTemporaryPetEvent {
    std::vector<BoosterEffectInfo> Effects;
    const engine::SceneObject* PetPrefab = nullptr;
    std::shared_ptr<const QuickAdData> Data;
};

}  // namespace game
