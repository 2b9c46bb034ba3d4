#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "game/Battle/LevelSpace/Level.h"
#include "game/Battle/Player/PlayerBoosterEffectsHolder.h"
#include "game/Battle/Player/PlayerCore.h"
#include "game/Battle/Units/Parameters/BoosterEffect.h"
#include "game/Contexts/BattleContext.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/Data/Booster/Abstractions/BoosterEffectData.h"
#include "game/Data/Idle/Parts/IPartInventoryData.h"
#include "game/Data/Weapons/BaseWeaponCharacteristics.h"
#include "game/Progress/Equipment/Collectables/CollectablesModule.h"
#include "game/Progress/Equipment/EquipmentSystem/EquipmentModule.h"
#include "game/Progress/Levels/Loading/IBattleRunScope.h"
#include "game/Progress/Levels/Loading/IdleLevelDataHolder.h"
#include "tests/game/Contexts/Support/MetaRootContext.h"

namespace game {

// A new player's shipped set with its main weapon raised to Rare and its weapon given a lasting booster,
// and two pieces of the shipped collectable set (one for the player, one for the enemies): when the
// battle starts, the player's holder carries the weapon's unlocked rarity effects and its booster with
// the weapon's slot as source, and the player's piece without a source.
TEST(BattleStartEffectsTests,
     ThePlayersHolderCarriesTheEquipmentsRarityAndWeaponEffectsAndTheCollectedPieces) {
    root_test_support::MetaRootContext context;
    context.World().Frames(1);
    engine::Container& root = context.Root();
    auto& definitions = root.Resolve<IDefinitionsProvider>();
    auto& equipment = root.Resolve<EquipmentModule>();
    auto* laser = const_cast<IPartInventoryData*>(equipment.PartIn(EquipType::MainWeapon));
    ASSERT_NE(laser, nullptr);
    laser->SetRarityGrade(RarityType::Rare);
    const BoosterEffectData& lasting = definitions.Get<BoosterEffectData>("Booster_Stat_CritChance");
    auto& weapon = const_cast<BaseWeaponCharacteristics&>(
        definitions.Get<BaseWeaponCharacteristics>("WeaponStats_Laser"));
    weapon.PermanentBoosters.push_back(EffectToApply(&lasting, 2));
    auto& collectables = root.Resolve<CollectablesModule>();
    ASSERT_NE(collectables.UnlockNextCollectable("CollectableSet_Pirates", "test", "test"), nullptr);
    ASSERT_NE(collectables.UnlockNextCollectable("CollectableSet_Pirates", "test", "test"), nullptr);

    root.Resolve<IdleLevelDataHolder>().Mode = LevelMode::Main;
    engine::SceneObject::Create("Player").AddComponent<PlayerCore>();
    engine::SceneObject::Create("Level").AddComponent<Level>();
    auto& scope = engine::SceneObject::Create("Chapter1").AddComponent<BattleContext>();
    context.World().Frames(2);
    ASSERT_TRUE(scope.IsBuilt());

    std::vector<std::pair<std::string, EquipType>> held;
    for (const auto& effect : scope.GetContainer().Resolve<PlayerBoosterEffectsHolder>().Effects())
        held.emplace_back(effect->Data().Id(), effect->SourceSlot());
    const auto has = [&held](const std::string& id, EquipType slot) {
        return std::find(held.begin(), held.end(), std::make_pair(id, slot)) != held.end();
    };
    EXPECT_TRUE(has("Booster_Rarity_EnergySaver", EquipType::MainWeapon)) << "the Uncommon and Rare entries";
    EXPECT_TRUE(has("Booster_ArmourWhenHit", EquipType::MainWeapon));
    EXPECT_TRUE(has("Booster_Stat_CritChance", EquipType::MainWeapon)) << "the weapon's lasting booster";
    EXPECT_TRUE(has("Booster_Stat_CritChance", EquipType::SecondWeapon)) << "the second laser's";
    EXPECT_TRUE(has("Booster_Stat_Damage", EquipType::None)) << "the first collected piece";
    for (const auto& [id, slot] : held) {
        EXPECT_NE(id, "Booster_Enemy_Damage") << "the enemies' piece is not the player's";
        if (id != "Booster_Stat_CritChance") {
            EXPECT_NE(slot, EquipType::SecondWeapon) << "the other parts are common: " << id;
        }
    }

    weapon.PermanentBoosters.pop_back();
    // The windows first: the HUD reads the scene's services until it goes.
    engine::DestroyImmediate(scope.GetContainer().Resolve<UiWindowsManager>().GetObject());
    engine::DestroyImmediate(scope.GetObject());
    IBattleRunScope::DisposeAlive(context.World().Engine().Scenes());
}

}  // namespace game
