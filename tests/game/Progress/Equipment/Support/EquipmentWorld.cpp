#include "tests/game/Progress/Equipment/Support/EquipmentWorld.h"

#include "engine/di/ContainerBuilder.h"
#include "engine/messaging/MessagingRegistration.h"
#include "game/Core/App/Definitions/DefinitionReference.h"
#include "game/Data/Booster/BoosterEffectEvents.h"
#include "game/Progress/Equipment/Collectables/CollectablesInstaller.h"
#include "game/Progress/Equipment/Collectables/CollectablesState.h"
#include "game/Progress/Equipment/EquipmentSystem/EquipmentEvents.h"
#include "game/Progress/Equipment/EquipmentSystem/EquipmentModule.h"
#include "game/Progress/Equipment/EquipmentSystem/EquipmentModuleState.h"
#include "game/Progress/Equipment/EquipmentSystem/EquipmentSystemInstaller.h"
#include "game/Progress/Equipment/LockedPartsModule/LockedPartEvents.h"
#include "game/Progress/Equipment/LockedPartsModule/LockedPartsModuleInstaller.h"
#include "game/Progress/Equipment/LockedPartsModule/LockedPartsState.h"
#include "game/Progress/Equipment/LootBox/LootBoxEvents.h"
#include "game/Progress/Equipment/LootBox/LootBoxInstaller.h"
#include "game/Progress/Equipment/LootBox/LootBoxModuleState.h"
#include "game/Progress/Equipment/Parts/PartEvents.h"
#include "game/Progress/Equipment/Parts/PartsInstaller.h"
#include "game/Progress/Equipment/Parts/PartsModule.h"
#include "game/Progress/Equipment/Parts/PartsUpgradeModule.h"
#include "game/Progress/Equipment/Parts/RarityCraftState.h"
#include "game/Progress/GameResources/GameResourcesModule.h"
#include "game/Progress/StatChange/FeatureChangeEvent.h"

namespace equipment_test {

using namespace game;

EquipmentWorld::EquipmentWorld()
    : _wallet({std::string(EquipmentModuleState::TypeName), std::string(RarityCraftState::TypeName),
               std::string(LootBoxModuleState::TypeName), std::string(CollectablesState::TypeName),
               std::string(LockedPartsState::TypeName)}) {
    _coins = &Records().Add(CoinsResource{});
    _prism = &Records().Add(PrismResource{});
    _global.UpgradeResource = _coins;
    _global.UpgradeResourceModifier = 2;
    _craft.RollPrice = PriceElement(*_prism, 10);
    _craft.TransferPrice = PriceElement(*_prism, 20);
    _wallet.Installs = {&PartsInstaller::InstallParts, &EquipmentSystemInstaller::InstallEquipmentSystem,
                        &LootBoxInstaller::InstallLootBox, &CollectablesInstaller::InstallCollectables,
                        &LockedPartsModuleInstaller::InstallLockedPartsModule};
    auto previous = Scope().Extra;
    Scope().Extra = [this, previous](engine::ContainerBuilder& builder) {
        if (previous) previous(builder);
        builder.RegisterInstance(_global);
        builder.RegisterInstance(_craft);
        builder.RegisterInstance(_chestDropModifier).As<IChestDropModifierModule>();
        const engine::MessageBrokerOptions options;
        engine::RegisterMessageBrokers<EquipmentChanged, FeatureChangeEvent, ItemUpgradedEvent,
                                       ItemUpgradedToLevelEvent, RarityChanged, TransferRarityEvent,
                                       LootBoxUpgradedEvent, ApplyBoosterEffectEvent, LockedPartEvent>(
            builder, options);
    };
}

EquipmentWorld::~EquipmentWorld() = default;

engine::Container& EquipmentWorld::Build() {
    if (!_built) {
        _built = true;
        IDefinitionWithReferences::LinkAll(Records().Provider());
        _wallet.Build();
        Parts().SetRandom(7);
    }
    return Scope().Root();
}

GameResourcesModule& EquipmentWorld::Wallet() {
    return Resolve<GameResourcesModule>();
}
PartsModule& EquipmentWorld::Parts() {
    return Scope().Root().Resolve<PartsModule>();
}
PartsUpgradeModule& EquipmentWorld::Upgrade() {
    return Resolve<PartsUpgradeModule>();
}
EquipmentModule& EquipmentWorld::Equipment() {
    return Resolve<EquipmentModule>();
}

void EquipmentWorld::GiveCoins(std::int64_t count) {
    Wallet().Add(*_coins, count, Grade::Common, "test", false, true);
}

void EquipmentWorld::GivePrism(std::int64_t count) {
    Wallet().Add(*_prism, count, Grade::Common, "test", false, true);
}

std::shared_ptr<UnStackableGameResourceItem> EquipmentWorld::Own(const std::string& groupId, PartTier tier,
                                                                 std::int32_t stars, RarityType rarity) {
    const auto& group = Records().Provider().Get<PartTiersGroup>(groupId);
    std::shared_ptr<PartInventoryData> part =
        Parts().GetPartInventoryData(group, tier, stars, rarity, nullptr, false);
    return part ? Wallet().Add(part, "test") : nullptr;
}

}  // namespace equipment_test
