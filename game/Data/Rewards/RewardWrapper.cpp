/*
 * Builds typed rewards from local data or from a server record, and guards the conversion back to
 * ResourceData. The kind set at construction decides which other fields matter, and IsResource,
 * UsesId and HasCount group the kinds accordingly. The server constructor throws on input it
 * refuses; TryCreate wraps it and turns that throw into a logged empty result. The TryReplace
 * methods rewrite Id in place, so they have to run before anything reads the finished id.
 */
#include "game/Data/Rewards/RewardWrapper.h"

#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Core/App/Definitions/InvalidCastException.h"
#include "game/Core/VantorServerShared/Leaderboards/Data/RewardWrapperShared.h"
#include "game/Data/Customization/CustomizationResourceData.h"
#include "game/Data/Customization/CustomizationWithVariableIdResourceData.h"
#include "game/Data/GameResources/IUnStackableItem.h"
#include "game/Data/Idle/Pets/PetSkinResource.h"
#include "game/Data/Rewards/ResourceRewardData.h"
#include "game/Utils/ConvertUtils.h"

namespace game {

namespace {

// Truncated toward zero and held in 32 bits (a NaN counts as 0).
std::int32_t TruncatedCount(double count) {
    // NaN has to be caught first: it compares false with both limits below and would reach the
    // integer cast, which is undefined for it.
    if (std::isnan(count)) return 0;
    const double truncated = std::trunc(count);
    // The int64 maximum becomes 2^63 as a double, one more than the type holds, hence >= and not
    // >. A count of 1e30 stops here, while 2.9 goes on as 2 and -2.9 as -2.
    if (truncated >= static_cast<double>(std::numeric_limits<std::int64_t>::max()))
        return ConvertUtils::AsInt(std::numeric_limits<std::int64_t>::max());
    if (truncated <= static_cast<double>(std::numeric_limits<std::int64_t>::min()))
        return ConvertUtils::AsInt(std::numeric_limits<std::int64_t>::min());
    return ConvertUtils::AsInt(static_cast<std::int64_t>(truncated));
}

// The most copies of one unique item a server record may grant.
constexpr std::int32_t MaxUniqueItemsPerRecord = 100;

}  // namespace

RewardWrapper::RewardWrapper(const ResourceData& data)
    : Resource(data.resource), Count(ConvertUtils::AsInt(data.count)) {}

RewardWrapper::RewardWrapper(FixedPartDrop part)
    : Type(RewardContentsType::Part), Count(1), Part(std::move(part)) {}

// A 64-bit integer count is ambiguous between this overload and the double one, so the caller has
// to convert it first.
RewardWrapper::RewardWrapper(const GameResourceBase& resource, std::int32_t count)
    : Resource(&resource), Count(count) {}

RewardWrapper::RewardWrapper(const GameResourceBase& resource, double count)
    : Resource(&resource), Count(TruncatedCount(count)) {}

RewardWrapper::RewardWrapper(const CustomizationResourceData& resource, std::string id)
    : Type(RewardContentsType::Cosmetics), Resource(&resource), Count(1), Id(std::move(id)) {}

RewardWrapper::RewardWrapper(const PetSkinResource& resource, std::string skinId, double count)
    : Type(RewardContentsType::PetSkin),
      Resource(&resource),
      Count(TruncatedCount(count)),
      Id(std::move(skinId)) {}

RewardWrapper::RewardWrapper(const ResourceRewardData& data)
    : Resource(data.resource), Count(data.resCount) {}

// A throw from any check below abandons construction, so no half-filled reward reaches the caller.
RewardWrapper::RewardWrapper(const RewardWrapperShared& shared, IDefinitionsProvider& definitionsProvider) {
    // Text fields the server left out (nil) read as empty.
    const std::string typeName = shared.Type.value_or("");
    const std::string resourceId = shared.ResourceId.value_or("");
    std::optional<RewardContentsType> type;
    const auto names = engine::EnumMemberNames<RewardContentsType>();
    // Names and values are matched by index, so both have to be in the same order. The comparison
    // is exact, so a name in different case, or an absent one, leaves the type unset.
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == typeName) type = engine::EnumValues<RewardContentsType>()[i];
    }
    if (!type) throw engine::ArgumentException("Unknown reward content type: " + typeName);
    // A count of 0 is accepted.
    if (shared.Count < 0) {
        throw engine::ArgumentException("The reward count " + std::to_string(shared.Count) + " is negative");
    }
    Type = *type;
    Count = shared.Count;
    Id = shared.Id.value_or("");
    // An empty id skips the lookup and leaves Resource unset, as suits a Part reward.
    if (!resourceId.empty()) {
        GameResourceBase* resource = nullptr;  // found records are read-only
        if (!definitionsProvider.TryGet<GameResourceBase>(resourceId, resource)) {
            throw engine::ArgumentException("The reward names the unknown resource \"" + resourceId + "\"");
        }
        // The cap applies to unstackable resources only: 100 copies pass and 101 throw, while a
        // stackable resource may carry any count that isn't negative.
        if (dynamic_cast<const IUnStackableItem*>(resource) && Count > MaxUniqueItemsPerRecord) {
            throw engine::ArgumentException("The reward grants " + std::to_string(Count) + " copies of \"" +
                                            resourceId + "\", more than " +
                                            std::to_string(MaxUniqueItemsPerRecord));
        }
        Resource = resource;
    }
    // A part sent along with any other kind is ignored.
    if (Type == RewardContentsType::Part) {
        if (!shared.Part) throw engine::ArgumentException("A Part reward without its part");
        Part = FixedPartDrop(*shared.Part, definitionsProvider);
    }
}

std::optional<RewardWrapper> RewardWrapper::TryCreate(const RewardWrapperShared& shared,
                                                      IDefinitionsProvider& definitionsProvider) {
    // Only engine::Exception counts as a refusal; anything else, such as std::bad_alloc, still
    // reaches the caller.
    try {
        return RewardWrapper(shared, definitionsProvider);
    } catch (const engine::Exception& error) {
        engine::Log::Error(std::string("A reward of the game server was refused: ") + error.what());
        return std::nullopt;
    }
}

bool RewardWrapper::IsResource() const {
    return Type == RewardContentsType::Resource || Type == RewardContentsType::Cosmetics ||
           Type == RewardContentsType::PetSkin;
}

bool RewardWrapper::UsesId() const {
    return Type == RewardContentsType::Cosmetics || Type == RewardContentsType::PetSkin;
}

bool RewardWrapper::HasCount() const {
    return Type == RewardContentsType::Resource || Type == RewardContentsType::PetSkin;
}

// Goes by the resource's class and not by the reward's Type. A null resource fails the cast too
// and ends in the throw with an empty type name.
CosmeticsType RewardWrapper::CosmeticType() const {
    const GameResourceBase* resource = Resource.TryGet();
    if (const auto* customization = dynamic_cast<const CustomizationResourceData*>(resource)) {
        return customization->Type;
    }
    const std::string typeName = resource ? std::string(resource->Type().Name()) : std::string();
    throw engine::InvalidOperationException(
        "Invalid resource type: expected CustomizationResourceData (but was " + typeName + ").");
}

ResourceData RewardWrapper::GetResourceData() const {
    if (Type != RewardContentsType::Resource) ThrowNotA("Reward isn't a Resource");
    return ResourceData(Resource.Get(), Count);
}

void RewardWrapper::TryReplaceLeaderboardCosmeticsId(std::string_view leaderboardType, std::string_view tier,
                                                     std::int32_t place) {
    // The type of this pointer tells the ShouldFormatCosmeticsId template which class to cast to.
    // The call fills it in, and it is non-null only when the call returns true.
    const CustomizationWithVariableIdResourceData* resource = nullptr;
    if (ShouldFormatCosmeticsId(resource)) Id = resource->GetFormattedId(leaderboardType, tier, place);
}

void RewardWrapper::TryReplaceLimitedEventCosmeticsId(std::string_view eventId) {
    const CustomizationWithVariableIdResourceData* resource = nullptr;
    if (ShouldFormatCosmeticsId(resource)) Id = resource->GetFormattedId(eventId);
}

// Defined here so that the header's templates can throw InvalidCastException without the header
// including it.
void RewardWrapper::ThrowNotA(const char* message) {
    throw InvalidCastException(message);
}

}  // namespace game
