/*
 * Spawns a meta player from small JSON templates and watches how it answers published events.
 * Equipment events rebuild weapons and chair or drop effects by slot, while booster events grant
 * and withdraw effects. The fixture fills the templates and definitions, a test calls SpawnMeta,
 * publishes through the context, and then reads weapons from the player or effects from the
 * context's holder. Equipping an item and announcing it are separate steps, which lets the tests
 * tell a rebuild from no rebuild.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/di/ContainerBuilder.h"
#include "engine/di_scene/SceneInjection.h"
#include "engine/scene/SceneObject.h"
#include "game/Battle/Player/PlayerBoosterEffectsHolder.h"
#include "game/Battle/Player/PlayerMeta.h"
#include "game/Battle/Units/BoosterEvents.h"
#include "game/Battle/Units/Parameters/BoosterEffect.h"
#include "game/Battle/Weapons/Weapon.h"
#include "game/Core/App/ResourceSystem/ResourceProviders/IResourceProvider.h"
#include "game/Data/Idle/Parts/PartDataConfig.h"
#include "game/Data/Skins/BasePlayerData.h"
#include "game/Data/Weapons/BaseWeaponCharacteristics.h"
#include "game/Data/Weapons/WeaponDataConfig.h"
#include "game/Progress/Equipment/EquipmentSystem/EquipmentEvents.h"
#include "game/Progress/Equipment/Parts/PartEvents.h"
#include "tests/game/Battle/Player/Support/DocumentTemplates.h"
#include "tests/game/Battle/Units/Support/TestBoosters.h"
#include "tests/game/Battle/Units/Support/UnitsTestContext.h"

namespace {

// The two arm children bear the names of the chair slots that MetaWeapon lists for each weapon
// part.
constexpr const char* kMetaChair = R"({
  "name": "MetaChair",
  "components": [{"type": "ChairView", "fields": {"_characterPosition": {"ref": "Seat"}}}],
  "children": [{"name": "Seat"}, {"name": "RightArm"}, {"name": "LeftArm"}]
})";
constexpr const char* kMetaGun = R"({"name": "MetaGun", "components": [{"type": "Weapon"}]})";
constexpr const char* kMetaDude = R"({"name": "MetaDude", "components": [{"type": "Character"}]})";
constexpr const char* kMetaPlayer = R"({
  "name": "MetaPlayer",
  "components": [{"type": "PlayerMeta", "fields": {"_chairRoot": {"ref": "ChairRoot"}}}],
  "children": [{"name": "ChairRoot"}]
})";

// The meta scene's player on a chair with two arms, three weapon parts defined, the main one equipped.
struct PlayerMetaTests : ::testing::Test {
    // The lambda given to context uses templates and skin, so both must be declared before it.
    // Members are destroyed in reverse order, so they also outlive the container that was handed
    // them.
    units_test::DocumentTemplates templates;
    game::DefaultPlayerData skin;
    units_test::UnitsTestContext context{[this](engine::ContainerBuilder& builder) {
        builder.RegisterInstance(templates).As<game::IResourceProvider>();
        builder.RegisterInstance(skin);
    }};

    PlayerMetaTests() {
        // Adding a template builds objects through the current scene system, so this happens in
        // the constructor body, once context exists.
        templates.Add("MetaChair", kMetaChair);
        templates.Add("MetaGun", kMetaGun);
        templates.Add("MetaDude", kMetaDude);
        templates.Add("MetaPlayer", kMetaPlayer);
        auto& body = context.Definitions().Add<game::BodyPartDataConfig>("MetaBody");
        body.PrefabReference = game::AssetReference<engine::SceneObject>("MetaChair");
        skin.Template = game::CharacterAssetReference("MetaDude");
        // The last argument names the definition behind the item: the equipped body leads to
        // MetaBody, and its prefab reference leads to the MetaChair template.
        context.Equip(game::EquipType::PartBody, game::PartType::Body, {{game::ParamType::MaxHealth, 100}},
                      "MetaBody");
        // All three weapons are defined but only Blaster is equipped, so a freshly spawned player
        // starts with one weapon.
        for (const char* id : {"Blaster", "Rifle", "Cannon"}) MetaWeapon(id);
        EquipMetaWeapon(game::EquipType::MainWeapon, "Blaster");
    }

    // Registers three linked definitions for one id: "Rifle" gives Rifle, RifleData and RiflePart.
    // The resource and the part both point at the same characteristics object, and each weapon
    // shares the MetaGun template.
    void MetaWeapon(const std::string& id) {
        auto& data = context.Definitions().Add<game::RangeWeaponCharacteristic>(id);
        data._attackDistance = 5;
        data.attackSpeed = 1;
        auto& resource = context.Definitions().Add<game::WeaponDataConfig>(id + "Data");
        resource.weaponCharacteristics = game::DefinitionReference<game::BaseWeaponCharacteristics>(&data);
        resource.weaponReference = game::WeaponReference("MetaGun");
        auto& part = context.Definitions().Add<game::WeaponPartDataConfig>(id + "Part");
        part.Weapon = game::DefinitionReference<game::BaseWeaponCharacteristics>(&data);
        part._chairSlots = {game::ChairSlot::RightArm, game::ChairSlot::LeftArm};
    }
    // Changes the equipment only; a player already spawned does not rebuild until Changed
    // publishes the slot. The id must have gone through MetaWeapon first, which creates the "Part"
    // definition named here.
    void EquipMetaWeapon(game::EquipType slot, const std::string& id) {
        context.Equip(slot, game::PartType::Weapon, {{game::ParamType::Damage, 10}}, id + "Part");
    }
    game::PlayerMeta& SpawnMeta() {
        // The loaded pointer refers to the stored template without owning it; Instantiate makes
        // the copy that the test works on.
        const std::shared_ptr<engine::SceneObject> original =
            templates.Load<engine::SceneObject>("MetaPlayer");
        engine::SceneObject& object = engine::Instantiate(context.Root(), *original);
        // Frames run before the component is handed out, so that the copy's start-up work is
        // behind it when a test publishes its first event.
        context.World().Frames(2);
        return *object.GetComponent<game::PlayerMeta>();
    }
    // Publishes the event and nothing else, so a test that expects new content must change the
    // equipment beforehand.
    void Changed(game::EquipType slot) {
        context.Publisher<game::EquipmentChanged>().Publish(game::EquipmentChanged{slot, false});
    }
    // The held effects as "definition@slot".
    std::vector<std::string> MetaEffects() {
        // The list keeps the holder's order, so comparing whole vectors checks the order of the
        // effects as well as their presence.
        std::vector<std::string> held;
        for (const auto& effect : context.PlayerHolder().Effects()) {
            held.push_back(effect->Data().Id() + "@" + std::string(engine::EnumName(effect->SourceSlot())));
        }
        return held;
    }
};

}  // namespace

TEST_F(PlayerMetaTests, AWeaponSlotRebuildsTheWeaponsAndOtherSlotsLeaveThem) {
    game::PlayerMeta& player = SpawnMeta();
    ASSERT_EQ(player.Weapons().size(), 1u);
    // Rifle is equipped from here on but not announced. A count that stays at 1 therefore proves
    // that the None and Gadget1 events rebuilt nothing, since a rebuild would find two weapons.
    EquipMetaWeapon(game::EquipType::SecondWeapon, "Rifle");
    Changed(game::EquipType::None);
    EXPECT_EQ(player.Weapons().size(), 1u) << "slot None only clears the caches";
    Changed(game::EquipType::Gadget1);
    EXPECT_EQ(player.Weapons().size(), 1u) << "a gadget slot does not rebuild the weapons";
    Changed(game::EquipType::SecondWeapon);
    EXPECT_EQ(player.Weapons().size(), 2u);

    // Cannon's own slot is never announced; it can only appear through the rebuild that the
    // PartBody event sets off.
    EquipMetaWeapon(game::EquipType::SecondWeapon2, "Cannon");
    // The old pointer is only compared later, not dereferenced, because the rebuild may have
    // destroyed what it points to.
    engine::SceneObject* chairBefore = player.ChairBody();
    Changed(game::EquipType::PartBody);
    EXPECT_EQ(player.Weapons().size(), 3u) << "the body rebuilds everything";
    EXPECT_NE(player.ChairBody(), chairBefore) << "a new chair";
    // The chair root stays in place while the body is replaced, so the transform still belongs to
    // the ChairRoot object of the template.
    ASSERT_NE(player.ChairTransform(), nullptr);
    EXPECT_EQ(player.ChairTransform()->GetObject().Name(), "ChairRoot");
}

TEST_F(PlayerMetaTests, ASlotChangeDropsOnlyThatSlotsEffectsAndTheBodyDropsAllSourcedOnes) {
    game::PlayerMeta& player = SpawnMeta();
    auto& power = units_test::ParamDefinition(context, "Power", game::ParamType::Damage,
                                              game::ModificatorType::Pct, 0.1f);
    auto& guard = units_test::ParamDefinition(context, "Guard", game::ParamType::MaxHealth,
                                              game::ModificatorType::Pct, 0.1f);
    auto& aura = units_test::ParamDefinition(context, "Aura", game::ParamType::Damage,
                                             game::ModificatorType::Pct, 0.05f);
    // One effect for each case: the slot that will change, another slot, and no slot. The
    // MainWeapon event takes Power alone; PartBody then takes Guard, although Guard came from
    // SecondWeapon.
    player.AddEffect(&power, 1, game::EquipType::MainWeapon);
    player.AddEffect(&guard, 1, game::EquipType::SecondWeapon);
    player.AddEffect(&aura, 1, game::EquipType::None);
    Changed(game::EquipType::MainWeapon);
    EXPECT_EQ(MetaEffects(), (std::vector<std::string>{"Guard@SecondWeapon", "Aura@None"}));
    Changed(game::EquipType::PartBody);
    EXPECT_EQ(MetaEffects(), (std::vector<std::string>{"Aura@None"})) << "effects of no slot stay";
}

TEST_F(PlayerMetaTests, MetaFeaturesGrantAndWithdrawEffectsOfThePlayersSideOnly) {
    // The player is spawned for its reaction to events; the test reads the result from the
    // context's holder.
    game::PlayerMeta& player = SpawnMeta();
    (void)player;
    auto& power = units_test::ParamDefinition(context, "Power", game::ParamType::Damage,
                                              game::ModificatorType::Pct, 0.1f);
    // The enemy event comes first, while the holder is still empty, so an empty result shows that
    // it was ignored.
    context.Publisher<game::ApplyBoosterEffectEvent>().Publish(
        game::ApplyBoosterEffectEvent{&power, game::Faction::Enemy, 2, game::EquipType::None});
    EXPECT_TRUE(MetaEffects().empty()) << "an effect for the enemies is not the meta player's";
    context.Publisher<game::ApplyBoosterEffectEvent>().Publish(
        game::ApplyBoosterEffectEvent{&power, game::Faction::Player, 3, game::EquipType::None});
    ASSERT_EQ(MetaEffects(), (std::vector<std::string>{"Power@None"}));
    // The three stacks removed match the three granted, which leaves none and drops the effect
    // itself.
    context.Publisher<game::RemoveBoosterEffectEvent>().Publish(
        game::RemoveBoosterEffectEvent{&power, 3, game::EquipType::None});
    EXPECT_TRUE(MetaEffects().empty()) << "all its stacks taken";

    // A newly made Guid matches no equipped item.
    context.Publisher<game::RarityChanged>().Publish(game::RarityChanged{engine::Guid::NewGuid()});
    EXPECT_TRUE(MetaEffects().empty()) << "an item not equipped changes nothing";
}

TEST_F(PlayerMetaTests, TheMetaPlayerNeverDiesAndIsNoTarget) {
    game::PlayerMeta& player = SpawnMeta();
    player.Die();
    EXPECT_TRUE(player.IsAlive());
    EXPECT_FALSE(player.IsCanBeTarget());
}
