#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/serialization/EnumNames.h"
#include "game/Core/App/Definitions/DataAssetById.h"

namespace game {

// Which HUD element and window family show an offer.
enum class QuickAdType : std::int32_t { Resource = 0, LimitedResource = 1, Pet = 2 };
ENGINE_ENUM_NAMES(QuickAdType, Resource, LimitedResource, Pet)

// What a quick-ad offer can grant, drawn by weight among its entry's variants still available today.
// A configuration asset named by its id (the second half of the daily-count key, "OfferVariantID" in
// analytics); its kinds are the resource and the pet variants.
class QuickAdVariant : public DataAssetById {
public:
    static constexpr std::string_view TypeName = "Data.Idle.QuickAds.QuickAdVariant";

    game::QuickAdType QuickAdType = QuickAdType::Resource;
    float Weight = 1;
    std::int32_t LimitPerDay = 1;
    bool CanBeDoubled = false;
    // Chance, 0 to 1, that a doubling-capable offer shows the double option.
    float MultiplyProbability = 0;
    // Another window template for this variant's offer; empty: the default one.
    std::string ModalPrefabOverride;

    // The kind and the type agree (a pet variant is of type Pet, a resource variant of another type).
    virtual bool MatchesType() const = 0;

    template <class V>
    void Visit(V& v) {
        v("QuickAdType", QuickAdType);
        v("Weight", Weight);
        v("LimitPerDay", LimitPerDay);
        v("CanBeDoubled", CanBeDoubled);
        v("MultiplyProbability", MultiplyProbability);
        v("ModalPrefabOverride", ModalPrefabOverride);
    }
};

}  // namespace game
