/*
 * Runs the player with the content folder's own definitions and templates, from filling the
 * default equipment to fighting with it. The fixture loads the content into a sandbox battlefield,
 * writes a default set into the equipment module and then spawns the player, which builds its
 * chair, weapons and skills from that module. Equipment therefore has to be filled before the
 * spawn. Expected values such as 120 health follow the content files, so a balance change there
 * can require a change here.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Guid.h"
#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/di_scene/SceneInjection.h"
#include "engine/scene/AssetRegistry.h"
#include "engine/scene/AssetSource.h"
#include "engine/scene/SceneObject.h"
#include "game/Battle/Player/EnemyFinder.h"
#include "game/Battle/Player/EquipmentEnergy.h"
#include "game/Battle/Player/PlayerCore.h"
#include "game/Battle/Player/WeaponDelayController.h"
#include "game/Battle/Skills/ActiveSkillsController.h"
#include "game/Battle/Skills/PassiveSkillsController.h"
#include "game/Battle/Units/Health.h"
#include "game/Battle/Weapons/Weapon.h"
#include "game/Core/App/Definitions/DefinitionTable.h"
#include "game/Core/App/Definitions/DefinitionType.h"
#include "game/Core/App/ResourceSystem/TypeRegistry.h"
#include "game/Data/Idle/Parts/DefaultEquipmentData.h"
#include "game/Data/Idle/Parts/PartInventoryData.h"
#include "game/Data/Idle/Parts/PartTiersGroup.h"
#include "game/Data/Skins/BasePlayerData.h"
#include "game/Data/Weapons/BaseWeaponCharacteristics.h"
#include "game/Progress/Equipment/EquipmentSystem/EquipmentModule.h"
#include "game/Progress/Equipment/Parts/PartsModule.h"
#include "game/Progress/Equipment/Parts/PartsUpgradeModule.h"
#include "tests/game/Battle/Player/Support/ContentFiles.h"
#include "tests/game/Battle/Units/Support/WeaponsSandbox.h"
#include "tests/game/Core/App/Meta/Support/MetaFakes.h"

using namespace game;
using namespace units_test;

namespace {

// A battle field with the shipped player, chairs, weapons and part definitions; the equipment is the
// shipped default set of a new player.
struct DefaultEquipmentTests : testing::Test {
    // Passed by address to the parts modules made in the tests, so it has to outlive them.
    meta_test_support::FakeTimeProvider clock;
    // Adds two services to those the sandbox registers itself: the finder that looks for enemies
    // and the module for part upgrades.
    WeaponsSandbox field{[](engine::ContainerBuilder& builder) {
        builder.Register<EnemyFinder>(engine::Lifespan::Singleton).AsSelf();
        builder
            .RegisterFactory(engine::Lifespan::Singleton,
                             [](engine::Container&) { return std::make_unique<PartsUpgradeModule>(); })
            .AsSelf();
    }};

    // Loads only the listed folders. Player.json is added on its own because it lies directly in
    // the Templates folder, and the skill tables are left to the tests that need them.
    DefaultEquipmentTests() {
        engine::AssetRegistry::Current().AddSource(
            std::make_unique<engine::ContentFolderSource>(ContentFiles::Root()));
        ContentFiles::LoadDefinitions(field.Context().Definitions(),
                                      {"Configs/Weapons", "Configs/Parts", "Configs/Player", "Configs/Skills",
                                       "Configs/EnemyWeapons", "Configs/Boosters"});
        ContentFiles::LoadTemplates(field.Templates(),
                                    {"Templates/Weapons", "Templates/Projectiles", "Templates/Chairs"});
        field.Templates().Add("Player",
                              ContentFiles::ReadText(ContentFiles::Root() / "Templates/Player.json"));
    }
    // Tests fill the module through one call and read it through another, so they rely on the
    // container handing out the same instance each time.
    EquipmentModule& Equipment() { return field.Context().Root().Resolve<EquipmentModule>(); }
    // A new player's set from `data`, its parts made by a catalog of the field's definitions.
    void Fill(const DefaultEquipmentData& data) {
        // The catalog and the container exist only for this call. The filled items stay in the
        // equipment module, so they must not depend on either afterwards.
        PartsModule parts(&field.Context().Definitions(), nullptr, &clock);
        engine::ContainerBuilder builder;
        builder.RegisterInstance(parts).As<IPartsCatalog>();
        EquipmentModule::FillDefaultEquipment(Equipment().State().equippedItems, data, *builder.Build());
    }
    void EquipDefaults() { Fill(field.Context().Definitions().Get<DefaultEquipmentData>()); }
    // The skills' upgrade tables, read as the game reads its tables.
    void LoadSkillTables() {
        // Selects files by their stem, which also serves as the name of the table's type. Other
        // definition files in the folder are skipped.
        for (const auto& file : ContentFiles::Files("Configs/Definitions")) {
            const std::string name = file.stem().string();
            if (name.find("SkillUpgradesConfig") == std::string::npos) continue;
            // The cast gives null both for an unknown name and for a type that is not a definition
            // type. The assertion then leaves only this helper, and the calling test goes on with
            // its failure recorded.
            const auto* type = dynamic_cast<const DefinitionType*>(TypeRegistry::FindEither(name, name));
            ASSERT_NE(type, nullptr) << name;
            DefinitionTable table = type->ReadJsonTable(ContentFiles::ReadText(file), name);
            int row = 0;
            // Rows are registered as the table name plus a running number from 0, which keeps
            // their ids distinct. The shared pointer addresses one record but shares ownership of
            // the whole table's storage, so the storage lives as long as any of its records is
            // held.
            for (IDefinition* record : table.rows)
                field.Context().Definitions().Add(name + std::to_string(row++),
                                                  std::shared_ptr<IDefinition>(table.storage, record));
        }
    }
    // Puts a Tier1 part straight into the slot under a fresh Guid, bypassing the default set. The
    // id must be that of a loaded part definition for the player to find its skills.
    void EquipGadget(EquipType slot, const std::string& id) {
        auto part = std::make_shared<PartInventoryData>(
            id, PartType::Gadget, PartTier::Tier1, 0, std::string(), RarityType::Common,
            std::map<RarityType, std::string>(), engine::DateTime());
        Equipment().PutInSlot(slot, UnStackableGameResourceItem(engine::Guid::NewGuid(), part));
    }
    // Two frames are run so that what is made during setup and what is made when the battle player
    // starts both exist on return.
    PlayerCore& Spawn() {
        engine::SceneObject& object = engine::Instantiate(
            field.Context().Root(), *field.Templates().Load<engine::SceneObject>("Player"));
        field.Context().World().Frames(2);
        return *object.GetComponent<PlayerCore>();
    }
};

}  // namespace

TEST_F(DefaultEquipmentTests, ANewPlayerGetsTheDefaultPartsWithTheirLevelZeroStats) {
    EquipDefaults();
    const IPartInventoryData* body = Equipment().PartIn(EquipType::PartBody);
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->DefId(), "Chair_T1");
    EXPECT_EQ(body->Type(), PartType::Body);
    float health = 0;
    EXPECT_TRUE(body->TryGetStat(ParamType::MaxHealth, health));
    EXPECT_FLOAT_EQ(health, 120) << "the first value of the chair preset's MaxHealth";
    const std::vector<PartInSlot> weapons = Equipment().GetWeaponParts();
    ASSERT_EQ(weapons.size(), 3u);
    EXPECT_EQ(weapons[0].first->DefId(), weapons[1].first->DefId()) << "two of one kind";
    float damage = 0;
    EXPECT_TRUE(weapons[0].first->TryGetStat(ParamType::Damage, damage));
    EXPECT_FLOAT_EQ(damage, 8) << "the first value of the laser preset's Damage";
    // Each default item is a copy of its own.
    const auto& main = Equipment().At(EquipType::MainWeapon);
    const auto& second = Equipment().At(EquipType::SecondWeapon);
    // The two weapons share a definition but neither the Guid nor the data object, so changing one
    // item's data cannot alter the other.
    EXPECT_NE(main->Guid, second->Guid);
    EXPECT_NE(main->ItemData.get(), second->ItemData.get());
}

TEST_F(DefaultEquipmentTests, TheBattlePlayerBuildsThePassiveAndActiveSkillsOfItsGadgets) {
    // The tables have to be loaded before the player spawns, because its skills are built during
    // the spawn.
    LoadSkillTables();
    EquipDefaults();
    EquipGadget(EquipType::Gadget1, "Gadget_ShieldedHealth");
    EquipGadget(EquipType::Gadget2, "Gadget_Speedup");
    EquipGadget(EquipType::Gadget3, "Gadget_Damageup");
    PlayerCore& player = Spawn();
    ASSERT_NE(player.PassiveSkillsController(), nullptr) << "made when the player is set up";
    // Of the three gadgets only ShieldedHealth gives a passive skill. The other two give active
    // ones, and the default gamepad's Heal comes ahead of them, which makes three.
    ASSERT_EQ(player.PassiveSkillsController()->Skills().size(), 1u);
    EXPECT_EQ(player.PassiveSkillsController()->Skills()[0]->Data().Id(), "Skill_ShieldedHealth");
    ASSERT_NE(player.ActiveSkillsController(), nullptr) << "made when the battle player starts";
    ASSERT_EQ(player.ActiveSkillsController()->Skills().size(), 3u);
    EXPECT_EQ(player.ActiveSkillsController()->Skills()[0]->Data().Id(), "Skill_Heal")
        << "the default gamepad's";
    EXPECT_EQ(player.ActiveSkillsController()->Skills()[1]->Data().Id(), "Skill_Speedup") << "in slot order";
    EXPECT_EQ(player.ActiveSkillsController()->Skills()[2]->Data().Id(), "Skill_Damageup");
}

TEST_F(DefaultEquipmentTests, ALaterEntryForASlotReplacesTheEarlierAndNonUniqueItemsAreSkipped) {
    DefaultEquipmentData data;
    EquipData first;
    first.type = EquipType::MainWeapon;
    first.SetItem(&field.Context().Definitions().Get<GameResourceBase>("Part_Bat_T1"));
    // The copy keeps the MainWeapon slot and changes only the item, so the list holds two entries
    // for one slot, the bat and then the laser.
    EquipData second = first;
    second.SetItem(&field.Context().Definitions().Get<GameResourceBase>("Part_Laser_T1"));
    // A weapon's resource definition is no unique item: it is skipped.
    EquipData plain;
    plain.type = EquipType::SecondWeapon;
    plain.SetItem(&field.Context().Definitions().Get<GameResourceBase>("WeaponData_NailGun"));
    data.defaultEquipment = {first, second, plain};
    Fill(data);
    ASSERT_NE(Equipment().PartIn(EquipType::MainWeapon), nullptr);
    EXPECT_EQ(Equipment().PartIn(EquipType::MainWeapon)->DefId(), "Part_Laser_T1");
    EXPECT_FALSE(Equipment().IsEquipped(EquipType::SecondWeapon));
}

TEST_F(DefaultEquipmentTests, AnUnknownItemIdFailsNamingIt) {
    DefaultEquipmentData data;
    EquipData entry;
    // The id is written directly and not through SetItem, so nothing is looked up until
    // LinkReferences runs. That is where the unknown id must be reported.
    entry.item = "Part_Nothing";
    data.defaultEquipment = {entry};
    try {
        data.LinkReferences(field.Context().Definitions());
        FAIL() << "no such item";
    } catch (const engine::InvalidOperationException& e) {
        EXPECT_NE(std::string(e.what()).find("Part_Nothing"), std::string::npos) << e.what();
    }
}

TEST_F(DefaultEquipmentTests, TheShippedPlayerSitsOnTheDefaultChairWithItsWeaponsInOneFireGroup) {
    EquipDefaults();
    PlayerCore& player = Spawn();
    ASSERT_NE(player.ChairBody(), nullptr);
    EXPECT_EQ(player.ChairBody()->Name(), "Chair_Wood(Clone)");
    ASSERT_EQ(player.Weapons().size(), 3u);
    ASSERT_NE(player.MainWeapon(), nullptr);
    EXPECT_EQ(player.MainWeapon()->WeaponSlot(), EquipType::MainWeapon) << "the laser reaches farthest";
    // A set drops duplicates, so three names for three weapons prove that no two of them share an
    // anchor.
    std::set<std::string> anchors;
    for (Weapon* weapon : player.Weapons())
        anchors.insert(weapon->GetTransform().Parent()->GetObject().Name());
    EXPECT_EQ(anchors, (std::set<std::string>{"RightArm", "LeftArm", "BaseTop"}));
    ASSERT_NE(player.WeaponDelays(), nullptr);
    // The third weapon has a different reach from the lasers and forms the second group.
    EXPECT_EQ(player.WeaponDelays()->Groups().size(), 2u) << "the two lasers fire as one group";
    ASSERT_NE(player.Health(), nullptr);
    EXPECT_FLOAT_EQ(player.Health()->MaxValue(), 120);
}

TEST_F(DefaultEquipmentTests, TheDefaultPlayerTurnsToTheNearestEnemyAndShootsIt) {
    EquipDefaults();
    PlayerCore& player = Spawn();
    // The far enemy stands 8 units straight ahead and the near one 5 units to the left. A player
    // that did not turn, or that ignored distance, would hit the far one.
    Enemy& far = field.Target("Far", 0, 8, 500);
    Enemy& near = field.Target("Near", -5, 0, 500);
    field.Run(3);
    EXPECT_EQ(player.Target(), &near);
    EXPECT_GT(WeaponsSandbox::Lost(near), 0);
    EXPECT_FLOAT_EQ(WeaponsSandbox::Lost(far), 0) << "shots go to the target, not straight ahead";
    // It has turned to face the target on its left.
    const engine::Vector3 forward = player.GetTransform().Forward();
    // Forward has length 1, so an x below -0.9 means the player faces within about 26 degrees of
    // due left.
    EXPECT_LT(forward.x, -0.9f);
}

TEST_F(DefaultEquipmentTests, APlayersBurstFollowsItsTargetWhenTheFirstOneFalls) {
    // A part of the test's own, so that the minigun is the player's only weapon and the burst
    // cannot be confused with shots from others.
    auto& part = field.Context().Definitions().Add<WeaponPartDataConfig>("Part_Minigun_Test");
    part.Weapon = DefinitionReference<BaseWeaponCharacteristics>(
        &field.Context().Definitions().Get<BaseWeaponCharacteristics>("WeaponStats_Minigun"));
    part._chairSlots = {ChairSlot::RightArm};
    field.Context().Equip(EquipType::PartBody, PartType::Body, {{ParamType::MaxHealth, 100}}, "Chair_T1");
    field.Context().Equip(EquipType::MainWeapon, PartType::Weapon, {{ParamType::Damage, 10}},
                          "Part_Minigun_Test");
    PlayerCore& player = Spawn();
    ASSERT_NE(player.MainWeapon(), nullptr);
    // The first enemy is 5 units away and the second 7, so the first is targeted until it falls.
    Enemy& first = field.Target("First", -5, 0, 1000);
    Enemy& second = field.Target("Second", 0, 7, 1000);
    // Steps one frame at a time for at most 120 frames, which is two seconds, and stops on the
    // frame the attack starts. A longer step could run past the burst, and the target would then
    // not fall in the middle of it.
    for (int frame = 0; frame < 120 && !player.MainWeapon()->IsAttacking(); ++frame) field.Run(1.0 / 60);
    ASSERT_TRUE(player.MainWeapon()->IsAttacking()) << "the burst has begun at the nearest enemy";
    ASSERT_EQ(player.Target(), &first);
    // Killing it directly makes the moment exact, whatever damage the burst has done so far.
    first.Die();
    // Before the reload ends (1.25 s after the burst) later shots of the same burst have reached the new
    // target; aimed where the first one stood they would all miss it.
    field.Run(0.8);
    EXPECT_EQ(player.Target(), &second);
    EXPECT_GT(WeaponsSandbox::Lost(second), 0);
}

// The shipped default chair's energy covers the default weapons and gamepad and one more Tier1 gadget of
// the shipped groups, not two.
TEST_F(DefaultEquipmentTests, TheDefaultChairsEnergyAlsoFitsOneGadget) {
    EquipDefaults();
    PlayerCore& player = Spawn();
    // Gadget data is made by a separate catalog over the same definitions, because the one used to
    // fill the defaults is gone by now.
    PartsModule parts(&field.Context().Definitions(), nullptr, &clock);
    meta_test_support::FakeAnalyticsProvider analytics;
    EquipmentEnergy energy(Equipment(), field.Context().Definitions(), analytics, field.Context().Root());
    // Makes item data without equipping it, so the energy check can be asked about a part that is
    // not yet in a slot.
    const auto gadget = [&](const std::string& group) {
        return parts.GetPartInventoryData(field.Context().Definitions().Get<PartTiersGroup>(group),
                                          PartTier::Tier1, 1, RarityType::Common, nullptr, false);
    };
    // The first pass tries Coke and then a second Coke, the second pass Turret and then Coke. In
    // both, the first gadget fits and the second does not.
    for (const char* group : {"Coke_Group", "Turret_Group"}) {
        SCOPED_TRACE(group);
        const auto first = gadget(group);
        ASSERT_NE(first, nullptr);
        EXPECT_TRUE(energy.HasEnoughEnergy(EquipType::Gadget1, first.get(), player));
        // The first gadget has to be in its slot before the second is checked, since only equipped
        // parts use up the chair's energy.
        Equipment().PutInSlot(EquipType::Gadget1,
                              UnStackableGameResourceItem(engine::Guid::NewGuid(), first));
        EXPECT_FALSE(energy.HasEnoughEnergy(EquipType::Gadget2, gadget("Coke_Group").get(), player));
        // Emptying the slot restores the default set, so the next group starts with the same free
        // energy.
        Equipment().PutInSlot(EquipType::Gadget1, std::nullopt);
    }
}
