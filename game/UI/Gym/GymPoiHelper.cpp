/*
 * Works out the gym's badges on demand and announces when one may have changed. Currency events
 * and the features' own callbacks both end in InvokePoiUpdate, which carries only the feature
 * type; listeners then read the value through the index operator. No badge value is stored, apart
 * from the talent tree's start flag, which Start sets and ClearPoiOnStart clears.
 */
#include "game/UI/Gym/GymPoiHelper.h"

#include <string>
#include "engine/core/Exceptions.h"
#include "engine/di/Container.h"
#include "game/Data/GameResources/GameResourceBase.h"
#include "game/Data/LevelMode.h"
#include "game/Progress/GoldenUpgrade/Core/GoldenUpgradeModule.h"
#include "game/Progress/Levels/Loading/IdleLevelDataHolder.h"

namespace game {

GymPoiHelper::GymPoiHelper(GoldenUpgradeModule* goldenUpgrade, std::vector<IGymFeaturePoi*> features,
                           engine::ISubscriber<GameResourceCountChanged>* resourceChanged,
                           engine::Container& resolver)
    : _goldenUpgrade(goldenUpgrade), _features(std::move(features)), _resolver(resolver) {
    if (resourceChanged)
        _resources.emplace(resourceChanged->Subscribe([this](const GameResourceCountChanged& e) {
            if (!e.Resource) return;
            // A balance decides what can be afforded, so a change in either of these two
            // currencies may turn the matching badge on or off.
            if (e.Resource->Id() == "TreeProgressionCoins_Res")
                InvokePoiUpdate(GymFeatureType::TreeProgression);
            if (e.Resource->Id() == "Coins_Res") InvokePoiUpdate(GymFeatureType::GoldenUpgrade);
        }));
    for (IGymFeaturePoi* feature : _features) {
        // The type is read once and copied into the callback. Entries of the list must not be
        // null.
        const GymFeatureType type = feature->Feature();
        feature->OnChanged([this, type] { InvokePoiUpdate(type); });
    }
}

void GymPoiHelper::Start() {
    // Back from a collaboration battle the talent tree waits to be looked at.
    if (auto* holder = _resolver.TryResolve<IdleLevelDataHolder>())
        _treeStartFlag = holder->Mode == LevelMode::CollabMode;
}

void GymPoiHelper::Dispose() {
    PoiUpdated.Clear();
    _resources.reset();
}

// The first source of a type wins, and a second one for the same type is never asked. Null means
// the feature has no source.
IGymFeaturePoi* GymPoiHelper::FeatureOf(GymFeatureType type) const {
    for (IGymFeaturePoi* feature : _features) {
        if (feature->Feature() == type) return feature;
    }
    return nullptr;
}

bool GymPoiHelper::FeaturePoi(GymFeatureType type) {
    IGymFeaturePoi* feature = FeatureOf(type);
    return feature && feature->Poi();
}

bool GymPoiHelper::operator[](GymFeatureType type) {
    switch (type) {
        case GymFeatureType::GoldenUpgrade:
            return _goldenUpgrade && _goldenUpgrade->HasAnyUpgradeAvailable();
        case GymFeatureType::TreeProgression: {
            IGymFeaturePoi* tree = FeatureOf(type);
            // The lock outranks the start flag: with the flag set and nothing affordable an
            // unlocked tree is lit, a locked one stays dark.
            return tree && tree->Unlocked() && (tree->Poi() || _treeStartFlag);
        }
        case GymFeatureType::Artifacts:
        case GymFeatureType::CombatMastery:
            return FeaturePoi(type);
        case GymFeatureType::Global:
            // Each term asks for a single feature, so the recursion goes one level deep, and it
            // stops at the first lit badge.
            return (*this)[GymFeatureType::GoldenUpgrade] || (*this)[GymFeatureType::Artifacts] ||
                   (*this)[GymFeatureType::TreeProgression] || (*this)[GymFeatureType::CombatMastery];
    }
    throw engine::NotImplementedException("No gym badge for the feature " +
                                          std::to_string(static_cast<int>(type)));
}

void GymPoiHelper::InvokePoiUpdate(GymFeatureType type) {
    PoiUpdated.Invoke(type);
    // A feature's update is followed by one for Global, while a direct Global update is raised
    // just once.
    if (type != GymFeatureType::Global) PoiUpdated.Invoke(GymFeatureType::Global);
}

}  // namespace game
