#pragma once

#include <cstdint>

#include "engine/core/Guid.h"
#include "engine/di/TypeList.h"
#include "engine/messaging/IPublisher.h"
#include "game/Core/App/Meta/Modules/MetaModuleBase.h"
#include "game/Data/Idle/Rarity/RarityType.h"
#include "game/Progress/Equipment/Parts/PartEvents.h"
#include "game/Progress/Equipment/Parts/RarityCraftState.h"
#include "game/Progress/StatChange/FeatureChangeEvent.h"

namespace game {

class GameResourceBase;
class GameResourcesModule;
class IPartInventoryData;
class RarityCraftConfig;

// Raising a part's rarity by paid rolls, with a pity counter per target rarity that guarantees it after
// a configured number of failures, and swapping the rarities of two parts for a price. Only a part's
// rarity grade changes: the effect entries it drew when it was made stay, the grade decides how many
// apply. Main thread only.
class RarityCraftModule : public MetaModuleBase<RarityCraftState> {
public:
    using Interfaces = engine::TypeList<IModule>;
    using Dependencies =
        engine::TypeList<LazyState<RarityCraftState>&, RarityCraftConfig&, GameResourcesModule&,
                         engine::IPublisher<RarityChanged>&, engine::IPublisher<FeatureChangeEvent>&,
                         engine::IPublisher<TransferRarityEvent>*>;

    RarityCraftModule(LazyState<RarityCraftState>& state, RarityCraftConfig& config,
                      GameResourcesModule& wallet, engine::IPublisher<RarityChanged>& rarityChanged,
                      engine::IPublisher<FeatureChangeEvent>& featureChanged,
                      engine::IPublisher<TransferRarityEvent>* transferRarity = nullptr);

    // One paid roll; true when the part's rarity rose. False with nothing changed when the wallet
    // refuses the price. Throws InvalidOperationException, before paying, for an Ultimate part (no next
    // rarity) or a rarity without roll weights or pity counter.
    bool RollRarity(IPartInventoryData& part, const engine::Guid& itemGuid);
    // Sets the grade, then publishes RarityChanged and FeatureChangeEvent (Parts).
    void ApplyRarity(IPartInventoryData& part, RarityType newRarity, const engine::Guid& itemGuid);
    // One paid swap of the two grades; false when the wallet refuses the price. Equal rarities cost and
    // publish all the same.
    bool TransferRarity(IPartInventoryData& part1, const engine::Guid& itemGuid1, IPartInventoryData& part2,
                        const engine::Guid& itemGuid2);
    // The rolls toward `rarity` still needed before the guarantee is due (negative when it never fires).
    std::int32_t GetDrawsToPity(RarityType rarity);
    // Whether the wallet holds the roll price.
    bool CanRoll();
    // The roll price's currency.
    const GameResourceBase* RollResource() const;

private:
    RarityCraftConfig& _config;
    GameResourcesModule& _wallet;
    engine::IPublisher<RarityChanged>& _rarityChanged;
    engine::IPublisher<FeatureChangeEvent>& _featureChanged;
    engine::IPublisher<TransferRarityEvent>* _transferRarity;
};

}  // namespace game
