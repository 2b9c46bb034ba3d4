/*
 * Looks up per-rarity values and validates the settings while linking their references.
 * LinkReferences stops at the first bad field by throwing, so later code can rely on the checked
 * ranges once it has returned.
 */
#include "game/Progress/Artifacts/Data/ArtifactsMainConfig.h"

#include <cstddef>
#include <string>

#include "engine/core/Exceptions.h"
#include "engine/serialization/EnumNames.h"

namespace game {

namespace {

// Never returns, so the checks below need no exit path of their own.
[[noreturn]] void Fail(const std::string& field, const std::string& what) {
    throw engine::InvalidOperationException(std::string(ArtifactsMainConfig::TypeName) + ": the field " +
                                            field + " " + what);
}

bool IsRarity(RarityType rarity) {
    return rarity >= RarityType::Common && rarity <= RarityType::Ultimate;
}

}  // namespace

std::int32_t ArtifactsMainConfig::GetEssenceDrop(RarityType rarity) const {
    const auto found = EsseneDrop.find(rarity);
    return found == EsseneDrop.end() ? 0 : found->second;
}

std::int32_t ArtifactsMainConfig::GetExtraStatsCount(RarityType rarity) {
    // The enum's value doubles as the count; a value outside Common..Ultimate gives 0 instead of a
    // bogus count.
    return IsRarity(rarity) ? static_cast<std::int32_t>(rarity) : 0;
}

void ArtifactsMainConfig::LinkReferences(IDefinitionsProvider& definitions) {
    const std::string owner(TypeName);
    if (BaseStatPool.empty()) Fail("BaseStatPool", "holds no base stat; a roll needs one");
    for (std::size_t i = 0; i < BaseStatPool.size(); ++i) {
        const std::string field = "BaseStatPool[" + std::to_string(i) + "].Booster";
        // Tested before linking, so an unset booster is reported with its index, such as
        // BaseStatPool[2].Booster.
        if (!BaseStatPool[i].Booster.IsSet()) Fail(field, "names no effect");
        BaseStatPool[i].Booster.Link(definitions, owner, field);
    }
    for (const auto& [rarity, essence] : EsseneDrop) {
        if (!IsRarity(rarity))
            Fail("EsseneDrop", "holds the rarity " + std::to_string(static_cast<int>(rarity)) +
                                   ", outside Common..Ultimate");
        (void)essence;
    }
    if (BankTimePerResource.Seconds() <= 0) Fail("BankTimePerResource", "must be a positive period");
    // Zero passes this check and the two after it; only the bank period above must be strictly
    // positive.
    if (BankCapacity < 0) Fail("BankCapacity", "must not be negative");
    if (ArtifactsBinCapacity < 0) Fail("ArtifactsBinCapacity", "must not be negative");
    if (ArtifactLevelOffset < 0) Fail("ArtifactLevelOffset", "must not be negative");
    ExtraStatsPool.Link(definitions, owner + " ExtraStatsPool");
}

}  // namespace game
