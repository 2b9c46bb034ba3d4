#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/serialization/EnumNames.h"
#include "game/Core/App/Definitions/DefinitionRef.h"
#include "game/Data/Customization/CosmeticsType.h"
#include "game/Data/GameResources/GameResourceBase.h"
#include "game/Data/GameResources/ResourceData.h"
#include "game/Data/LootBox/FixedPartDrop.h"
#include "game/Data/Rewards/InfoReward.h"
#include "game/Data/Rewards/RewardContentsType.h"

namespace game {

class CustomizationResourceData;
class IDefinitionsProvider;
class PetSkinResource;
class ResourceRewardData;
struct RewardWrapperShared;

// A typed reward: a resource, an equipment part, an informational entry, a cosmetic or a pet skin. The
// reward record of every feature and of the game server's prizes. Configuration data or a short-lived
// value; never saved.
class RewardWrapper {
public:
    RewardContentsType Type = RewardContentsType::Resource;
    // The resource itself, the cosmetic's customization resource, the pet-skin resource; none for Part.
    DefinitionRef<GameResourceBase> Resource;
    // 1 for parts and cosmetics.
    std::int32_t Count = 0;
    // The fixed part of a Part reward.
    std::optional<FixedPartDrop> Part;
    InfoReward Info;
    // The cosmetic id (Cosmetics) or the pet-skin id (PetSkin).
    std::string Id;

    RewardWrapper() = default;
    virtual ~RewardWrapper() = default;
    RewardWrapper(const RewardWrapper&) = default;
    RewardWrapper& operator=(const RewardWrapper&) = default;
    RewardWrapper(RewardWrapper&&) = default;
    RewardWrapper& operator=(RewardWrapper&&) = default;

    // A Resource reward of the data's resource and count (clamped to 32 bits).
    explicit RewardWrapper(const ResourceData& data);
    // A Part reward of count 1.
    explicit RewardWrapper(FixedPartDrop part);
    RewardWrapper(const GameResourceBase& resource, std::int32_t count);
    // The count truncated toward zero (clamped to 32 bits).
    RewardWrapper(const GameResourceBase& resource, double count);
    // A Cosmetics reward of count 1.
    RewardWrapper(const CustomizationResourceData& resource, std::string id);
    // A PetSkin reward; the count truncated toward zero.
    RewardWrapper(const PetSkinResource& resource, std::string skinId, double count);
    // A Resource reward of the entry's resource and count; its grade is dropped.
    explicit RewardWrapper(const ResourceRewardData& data);
    // The game server's record: the kind parsed by name, the resource looked up by id when one is named,
    // the part built only for a Part reward; the info is not carried over. Throws ArgumentException
    // "Unknown reward content type: " + the text for an unknown kind, and ArgumentException for a
    // negative count, an id that names no resource, a Part reward without its part, and more than 100
    // copies of a unique item (outside input must not make an unbounded number of items).
    RewardWrapper(const RewardWrapperShared& shared, IDefinitionsProvider& definitionsProvider);
    // The same conversion, logging the refusal as an error and answering none, so that a claim of
    // several records skips only the bad one.
    static std::optional<RewardWrapper> TryCreate(const RewardWrapperShared& shared,
                                                  IDefinitionsProvider& definitionsProvider);

    // Resource, Cosmetics and PetSkin.
    bool IsResource() const;
    // Cosmetics and PetSkin.
    bool UsesId() const;
    // Resource and PetSkin.
    bool HasCount() const;
    // The cosmetics type of a customization resource; throws InvalidOperationException for any other.
    CosmeticsType CosmeticType() const;

    // For a Resource reward: its resource and count, nothing else. Throws InvalidCastException "Reward
    // isn't a Resource" for any other kind.
    ResourceData GetResourceData() const;
    // For a Cosmetics reward: its resource, count 1, the cosmetic's icon and its id. Throws
    // InvalidCastException "Reward isn't a Cosmetic" for any other kind.
    template <class TCustomizationModule>
    requires requires(TCustomizationModule& m, const GameResourceBase& r, const std::string& id) {
        m.GetIcon(r, id);
    }
    ResourceData GetResourceData(TCustomizationModule& customizationModule) const {
        if (Type != RewardContentsType::Cosmetics) ThrowNotA("Reward isn't a Cosmetic");
        return ResourceData(Resource.Get(), 1, false, nullptr, false, false,
                            customizationModule.GetIcon(*Resource, Id), Id);
    }
    // For a PetSkin reward: its resource, count 1, the skin's small inventory icon and its id. Throws
    // InvalidCastException "Reward isn't a Pet skin" for any other kind.
    template <class TPetSkinsModule>
    requires requires(TPetSkinsModule& m, const std::string& id) { m.GetSkinConfig(id); }
    ResourceData GetResourceData(TPetSkinsModule& petSkinsModule) const {
        if (Type != RewardContentsType::PetSkin) ThrowNotA("Reward isn't a Pet skin");
        return ResourceData(Resource.Get(), 1, false, nullptr, false, false,
                            petSkinsModule.GetSkinConfig(Id).InventorySmallIcon, Id);
    }
    // For a Part reward, a new part item of count 1 (the drop's GetResourceData); for every other kind the
    // resource and count as GetResourceData() (no kind check).
    template <class TPartsModule, class TPartsUpgradeModule>
    ResourceData GetResourceData(TPartsModule& partsModule, TPartsUpgradeModule& partsUpgradeModule) const {
        if (Type == RewardContentsType::Part && Part)
            return Part->GetResourceData(partsModule, partsUpgradeModule);
        return ResourceData(Resource.Get(), Count);
    }

    // Whether this is a cosmetic whose id is made from a format (CustomizationWithVariableIdResourceData).
    template <class TVariableIdResource>
    bool ShouldFormatCosmeticsId(const TVariableIdResource*& resource) const {
        resource = Type == RewardContentsType::Cosmetics
                       ? dynamic_cast<const TVariableIdResource*>(Resource.TryGet())
                       : nullptr;
        return resource != nullptr;
    }
    // For a cosmetic whose id is made from a format, sets Id to that format filled with a leaderboard's
    // type, tier and place, or with an event's id; any other reward is left unchanged.
    void TryReplaceLeaderboardCosmeticsId(std::string_view leaderboardType, std::string_view tier,
                                          std::int32_t place);
    template <class TTier>
    requires std::is_enum_v<TTier>
    void TryReplaceLeaderboardCosmeticsId(std::string_view leaderboardType, TTier tier, std::int32_t place) {
        TryReplaceLeaderboardCosmeticsId(leaderboardType, engine::EnumName(tier), place);
    }
    void TryReplaceLimitedEventCosmeticsId(std::string_view eventId);

    template <class V>
    void Visit(V& v) {
        v("Type", Type);
        v("Resource", Resource);
        v("Count", Count);
        v("Part", Part);
        v("Info", Info);
        v("Id", Id);
    }

private:
    [[noreturn]] static void ThrowNotA(const char* message);
};

}  // namespace game
