#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/Core/App/Definitions/DataAssetById.h"
#include "game/Core/App/Definitions/DefinitionReference.h"
#include "game/Data/Idle/Parts/PartTier.h"
#include "game/Data/Idle/Rarity/EffectToApply.h"
#include "game/Data/Locks/Lock.h"
#include "game/Data/Prices/PriceData.h"
#include "game/Progress/CombatMastership/Data/CombatMasteryProgressionConfig.h"
#include "game/Utils/OptionalValue/Optional.h"

namespace game {

// How far part groups may level while the player's best main-mode wave lies in a block of waves.
struct CombatMasteryWaveBlock {
    // The highest main-mode wave from which the block applies.
    std::int32_t Wave = 0;
    // Battle experience per ordinary kill while the block applies.
    std::int32_t ExperiencePerEnemyKilled = 0;
    // The highest level a group can reach while the block applies: an index of every ladder.
    std::int32_t MaxPartMastery = 0;
    // The text key of the block's divider on the ladders.
    std::string LocalizationKey;
    // The divider's ribbon picture.
    std::string Ribbon;

    template <class V>
    void Visit(V& v) {
        v("Wave", Wave);
        v("ExperiencePerEnemyKilled", ExperiencePerEnemyKilled);
        v("MaxPartMastery", MaxPartMastery);
        v("LocalizationKey", LocalizationKey);
        v("Ribbon", Ribbon);
    }
};

// A step of the global journey, reached at a total mastery.
struct CombatMasteryGlobalStep {
    std::int32_t RequiredMasteryLevels = 0;
    Optional<EffectToApply> Buff;

    // The buff when it is switched on and names an effect.
    const EffectToApply* EnabledBuff() const {
        return Buff.Enabled() && Buff.Value().Effect.Get() ? &Buff.Value() : nullptr;
    }

    template <class V>
    void Visit(V& v) {
        v("RequiredMasteryLevels", RequiredMasteryLevels);
        v("Buff", Buff);
    }
};

// The experience every group starts with for a player already at a tier when mastery first arrives.
struct CombatMasteryStartBoostData {
    game::PartTier PartTier = game::PartTier::Tier1;
    // The coffee the welcome window grants.
    std::int32_t CoffeeCount = 0;
    float ExperiencePerPartGroup = 0.0f;

    template <class V>
    void Visit(V& v) {
        v("PartTier", PartTier);
        v("CoffeeCount", CoffeeCount);
        v("ExperiencePerPartGroup", ExperiencePerPartGroup);
    }
};

// The rules of combat mastery: its lock, the wave blocks, the journey, the ladders, the switch price,
// the shop's free and ad items and the start boosts.
class CombatMasteryMainConfig final : public DataAssetById, public IDefinitionWithReferences {
public:
    static constexpr std::string_view TypeName = "Meta.CombatMastership.Data.CombatMasteryMainConfig";

    std::shared_ptr<game::Lock> Lock;
    // Ascending Wave; the first starts at wave 0.
    std::vector<CombatMasteryWaveBlock> MasteryLevelsBlock;
    // Ascending RequiredMasteryLevels; the last one's is the maximum total mastery.
    std::vector<CombatMasteryGlobalStep> GlobalProgression;
    DefinitionReference<CombatMasteryProgressionConfig> PartsProgression;
    PriceData::PriceElement SwitchBuffPrice;
    // The mastery shop's ad item and free item (shop item ids).
    std::string ShopAdItem;
    std::string ShopFreeItem;
    std::vector<CombatMasteryStartBoostData> StartBoostData;

    // The ladders; throws InvalidOperationException before linking.
    const CombatMasteryProgressionConfig& Progression() const;
    // The last block whose Wave is at most `highestWave`, or the first when none is.
    const CombatMasteryWaveBlock& BlockForWave(std::int32_t highestWave) const;
    // The first start boost of the tier, or null.
    const CombatMasteryStartBoostData* StartBoostFor(PartTier tier) const;

    // Links the ladders and the journey's buffs and checks the rules the module relies on: a block at
    // wave 0, every block's cap an index of every ladder, a journey. Each failure names the asset and
    // the field.
    void LinkReferences(IDefinitionsProvider& definitions) override;

    template <class V>
    void Visit(V& v) {
        v("Lock", Lock);
        v("MasteryLevelsBlock", MasteryLevelsBlock);
        v("GlobalProgression", GlobalProgression);
        v("PartsProgression", PartsProgression);
        v("SwitchBuffPrice", SwitchBuffPrice);
        v("ShopAdItem", ShopAdItem);
        v("ShopFreeItem", ShopFreeItem);
        v("StartBoostData", StartBoostData);
    }
};

}  // namespace game
