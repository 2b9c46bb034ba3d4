#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/serialization/EnumNames.h"
#include "game/Data/GameResources/ResourceDefinitions.h"
#include "game/Data/GameResources/UnStackableGameResourceItem.h"
#include "game/Data/Idle/Parts/BodyPartTiersGroup.h"
#include "game/Data/Idle/Parts/GadgetPartTiersGroup.h"
#include "game/Data/Idle/Parts/GamepadPartTiersGroup.h"
#include "game/Data/Idle/Parts/GlobalPartsConfig.h"
#include "game/Data/Idle/Parts/PartExpConfig.h"
#include "game/Data/Idle/Parts/WeaponPartTiersGroup.h"
#include "game/Data/Idle/Rarity/RarityCraftConfig.h"
#include "game/Progress/Equipment/LootBox/IChestDropModifierModule.h"
#include "tests/game/Progress/Economy/Rewards/Support/RewardsWallet.h"

namespace game {
class EquipmentModule;
class GameResourcesModule;
class PartsModule;
class PartsUpgradeModule;
class PartInventoryData;
}  // namespace game

namespace equipment_test {

// A preset of a group made in code.
struct Preset {
    std::string name;
    game::PartTier tier = game::PartTier::Tier1;
    std::int32_t stars = 1;
    std::vector<game::PartStat> stats;
    // Of a body's preset: the part slots it opens.
    std::vector<game::PartType> slots;
};

// The chest drop boost as a loot box reads it.
class FakeChestDropModifier final : public game::IChestDropModifierModule {
public:
    bool Active() override { return active; }
    std::int32_t PoolAdditionalParts() override { return additionalParts; }
    bool active = false;
    std::int32_t additionalParts = 0;
};

// The equipment's meta modules over the economy's test scope: the wallet with coins and prism, the parts
// catalog, the upgrade and the rarity roll, the equipment, the loot boxes and the collectables. Groups,
// experience rows and other records are added before Build(); every group tier's rarity pool gets an
// entry for each step ("<group>_<tier>_<rarity>", weight 1, the effects `EffectsOf` gives, none by
// default). Each new part draws from a catalog seeded for the test.
class EquipmentWorld {
public:
    EquipmentWorld();
    ~EquipmentWorld();

    economy_test::RecordsInCode& Records() { return _wallet.Scope().Records(); }
    economy_test::EconomyScope& Scope() { return _wallet.Scope(); }
    const game::CoinsResource& Coins() const { return *_coins; }
    const game::PrismResource& Prism() const { return *_prism; }
    game::GlobalPartsConfig& GlobalParts() { return _global; }
    game::RarityCraftConfig& Craft() { return _craft; }
    FakeChestDropModifier& ChestDropModifier() { return _chestDropModifier; }
    std::function<std::vector<game::EffectToApply>(const std::string& groupId, game::PartTier,
                                                   game::RarityType)>
        EffectsOf;

    template <class TGroup, class TPart>
    TGroup& AddGroup(std::string id, std::vector<std::pair<game::PartTier, std::string>> tiers,
                     std::vector<Preset> presets);
    game::WeaponPartTiersGroup& AddWeaponGroup(std::string id,
                                               std::vector<std::pair<game::PartTier, std::string>> tiers,
                                               std::vector<Preset> presets) {
        return AddGroup<game::WeaponPartTiersGroup, game::WeaponPartDataConfig>(
            std::move(id), std::move(tiers), std::move(presets));
    }
    game::BodyPartTiersGroup& AddBodyGroup(std::string id,
                                           std::vector<std::pair<game::PartTier, std::string>> tiers,
                                           std::vector<Preset> presets) {
        return AddGroup<game::BodyPartTiersGroup, game::BodyPartDataConfig>(std::move(id), std::move(tiers),
                                                                            std::move(presets));
    }
    game::GadgetPartTiersGroup& AddGadgetGroup(std::string id,
                                               std::vector<std::pair<game::PartTier, std::string>> tiers,
                                               std::vector<Preset> presets) {
        return AddGroup<game::GadgetPartTiersGroup, game::GadgetPartDataConfig>(
            std::move(id), std::move(tiers), std::move(presets));
    }
    game::GamepadPartTiersGroup& AddGamepadGroup(std::string id,
                                                 std::vector<std::pair<game::PartTier, std::string>> tiers,
                                                 std::vector<Preset> presets) {
        return AddGroup<game::GamepadPartTiersGroup, game::GamepadPartDataConfig>(
            std::move(id), std::move(tiers), std::move(presets));
    }
    void AddRow(game::PartType type, game::PartTier tier, std::int32_t stars, std::int32_t giveExp,
                std::vector<std::int32_t> needExp) {
        Records().Add(game::PartExpConfig(type, tier, stars, giveExp, std::move(needExp)));
    }

    // Links the records and builds the scope once.
    engine::Container& Build();
    template <class T>
    T& Resolve() {
        return Build().Resolve<T>();
    }
    game::GameResourcesModule& Wallet();
    game::PartsModule& Parts();
    game::PartsUpgradeModule& Upgrade();
    game::EquipmentModule& Equipment();
    void GiveCoins(std::int64_t count);
    void GivePrism(std::int64_t count);
    // A new part of the group made by the catalog, in the wallet.
    std::shared_ptr<game::UnStackableGameResourceItem> Own(
        const std::string& groupId, game::PartTier tier, std::int32_t stars,
        game::RarityType rarity = game::RarityType::Common);
    template <class T>
    std::vector<T>& Published() {
        Build();
        return Scope().Published<T>();
    }
    meta_test_support::FakeAnalyticsProvider& Analytics() { return Scope().Analytics(); }

private:
    rewards_test_support::RewardsWallet _wallet;
    const game::CoinsResource* _coins = nullptr;
    const game::PrismResource* _prism = nullptr;
    game::GlobalPartsConfig _global;
    game::RarityCraftConfig _craft;
    FakeChestDropModifier _chestDropModifier;
    bool _built = false;
    std::set<std::string> _partIds;
};

// A stat with the same value at every one of `levels` levels.
inline game::PartStat Flat(game::ParamType parameter, float value, std::size_t levels = 10) {
    return game::PartStat{parameter, std::vector<float>(levels, value)};
}

template <class TGroup, class TPart>
TGroup& EquipmentWorld::AddGroup(std::string id, std::vector<std::pair<game::PartTier, std::string>> tiers,
                                 std::vector<Preset> presets) {
    TGroup group;
    for (const auto& [tier, partId] : tiers) {
        if (_partIds.insert(partId).second) Records().Add(TPart{}, partId);
        game::PartTierResourceOf<TPart> entry;
        entry.Tier = tier;
        entry._partRef = game::DefinitionReference<TPart>(partId);
        for (int step = 0; step <= static_cast<int>(game::RarityType::Ultimate); ++step) {
            const auto rarity = static_cast<game::RarityType>(step);
            game::RarityPoolEntry poolEntry;
            poolEntry.Id = id + "_" + engine::EnumToString(tier) + "_" + engine::EnumToString(rarity);
            poolEntry.Weight = 1;
            if (EffectsOf) poolEntry.Effects = EffectsOf(id, tier, rarity);
            const_cast<std::vector<game::RarityPoolEntry>&>(entry.Rarity[rarity])
                .push_back(std::move(poolEntry));
        }
        group._tiers.push_back(std::move(entry));
    }
    for (const Preset& wanted : presets) {
        using PresetType = typename decltype(group._characteristics._presets)::value_type;
        PresetType preset;
        preset.PresetName = wanted.name;
        preset.Tier = wanted.tier;
        preset.Stars = wanted.stars;
        preset.Stats = wanted.stats;
        if constexpr (std::is_same_v<PresetType, game::BodyPartCharacteristics>) preset.Slots = wanted.slots;
        group._characteristics._presets.push_back(std::move(preset));
    }
    return Records().Add(std::move(group), std::move(id));
}

}  // namespace equipment_test
