#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "game/Core/App/Definitions/DefinitionRef.h"
#include "game/Core/App/Definitions/DefinitionReference.h"
#include "game/Core/App/Definitions/IDefinition.h"
#include "game/Data/GameResources/GameResourceBase.h"
#include "game/Data/Idle/Rarity/RarityPool.h"
#include "game/Data/Idle/Rarity/RarityType.h"
#include "game/Data/Locks/Lock.h"
#include "game/Data/SerializedTime.h"
#include "game/Progress/Artifacts/Data/ArtifactBaseStat.h"

namespace game {

// Essence per artifact rarity.
using ArtifactEssence = std::map<RarityType, std::int32_t>;

// The artifacts' main settings: the lock, the three resources, the bin, the roll's level range and
// experience, the essence table, the stat pools and the bank.
class ArtifactsMainConfig final : public IDefinitionSingle, public IDefinitionWithReferences {
public:
    static constexpr std::string_view TypeName = "Meta.Artifacts.Data.ArtifactsMainConfig";

    std::shared_ptr<game::Lock> Lock;
    DefinitionRef<GameResourceBase> RouletteResource;
    DefinitionRef<GameResourceBase> EssenceResource;
    DefinitionRef<GameResourceBase> TimeSkipResource;
    std::int32_t ArtifactsBinCapacity = 20;
    std::int32_t ArtifactLevelOffset = 0;
    float AutoRollTimeDelay = 0.5f;
    std::int32_t ExperiencePerRoll = 1;
    std::vector<std::int32_t> ExperiencePerLevel;
    ArtifactEssence EsseneDrop;
    std::vector<ArtifactBaseStat> BaseStatPool;
    RarityPool ExtraStatsPool;
    SerializedTime BankTimePerResource;
    std::int32_t BankCountPerResource = 1;
    std::int32_t BankCapacity = 0;

    // The essence table's value of the rarity, 0 when missing.
    std::int32_t GetEssenceDrop(RarityType rarity) const;
    // Common 0 up to Ultimate 5.
    static std::int32_t GetExtraStatsCount(RarityType rarity);

    // Links the boosters and checks what a roll needs: a base stat, rarities inside Common..Ultimate, a
    // positive bank period and, for every rarity, enough distinct extra stats. Fails naming the field.
    void LinkReferences(IDefinitionsProvider& definitions) override;

    template <class V>
    void Visit(V& v) {
        v("Lock", Lock);
        v("RouletteResource", RouletteResource);
        v("EssenceResource", EssenceResource);
        v("TimeSkipResource", TimeSkipResource);
        v("ArtifactsBinCapacity", ArtifactsBinCapacity);
        v("ArtifactLevelOffset", ArtifactLevelOffset);
        v("AutoRollTimeDelay", AutoRollTimeDelay);
        v("ExperiencePerRoll", ExperiencePerRoll);
        v("ExperiencePerLevel", ExperiencePerLevel);
        v("EsseneDrop", EsseneDrop);
        v("BaseStatPool", BaseStatPool);
        v("ExtraStatsPool", ExtraStatsPool);
        v("BankTimePerResource", BankTimePerResource);
        v("BankCountPerResource", BankCountPerResource);
        v("BankCapacity", BankCapacity);
    }
};

}  // namespace game
