/*
 * Builds a player object from JSON prefab text in a headless world and checks the chair it
 * assembles, along with the weapons, gadgets and gamepad hung on that chair. The fixtures register
 * templates and definitions, equip part ids and then spawn the player, whose setup turns the
 * equipment into scene objects under named chair anchors. Anything equipped after the spawn is
 * applied by calling the matching Setup method, and the failure tests use this to place the
 * exception inside their try block. Failures are expected to name the part or template at fault. A
 * last test seats the character on the chairs from the content folder instead of inline JSON.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "engine/core/Exceptions.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/di_scene/SceneInjection.h"
#include "engine/scene/SceneDocument.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneSystem.h"
#include "engine/serialization/JsonValue.h"
#include "game/Battle/Player/ChairView.h"
#include "game/Battle/Player/Character/Character.h"
#include "game/Battle/Player/PlayerCore.h"
#include "game/Battle/Player/WeaponDelayController.h"
#include "game/Battle/Weapons/Weapon.h"
#include "game/Core/App/ResourceSystem/ResourceProviders/IResourceProvider.h"
#include "game/Data/Idle/Parts/PartDataConfig.h"
#include "game/Data/Skins/BasePlayerData.h"
#include "game/Data/Weapons/BaseWeaponCharacteristics.h"
#include "game/Data/Weapons/WeaponDataConfig.h"
#include "tests/game/Battle/Player/Support/ContentFiles.h"
#include "tests/game/Battle/Player/Support/DocumentTemplates.h"
#include "tests/game/Battle/Units/Support/UnitsTestContext.h"
#include "tests/support/TempFolder.h"

namespace {

using game::ChairSlot;

// Arms on both sides and a top rail whose slot view holds an effect; the chair brings its own bottom.
constexpr const char* kArmChair = R"({
  "name": "ArmChair",
  "components": [{"type": "ChairView", "fields": {
      "_characterPosition": {"ref": "Seat"}, "_chairBottom": {"ref": "Bottom"},
      "_slots": [{"slot": "TopRail", "view": {"ref": "TopRail"}}]}}],
  "children": [
    {"name": "Seat", "transform": {"position": {"x": 0, "y": 0.5, "z": 0}}},
    {"name": "Bottom"},
    {"name": "RightArm"}, {"name": "LeftArm"},
    {"name": "TopRail", "components": [{"type": "ChairSlotView", "fields": {"_effectsContainer": {"ref": "TopRail/Glow"}}}],
     "children": [{"name": "Glow", "active": false}]}
  ]
})";

constexpr const char* kGun = R"({"name": "Gun", "components": [{"type": "Weapon"}]})";
// It has an arm anchor but no ChairView component, so building it as a chair body gets as far as
// the instantiated template and then fails.
constexpr const char* kBareChair = R"({"name": "BareChair", "children": [{"name": "RightArm"}]})";
constexpr const char* kDude = R"({"name": "Dude", "components": [{"type": "Character"}]})";

// Bottoms/Default is what the player shows when a chair brings no bottom. ArmChair names one in
// _chairBottom, so with that chair the default has to give way.
constexpr const char* kPlayer = R"({
  "name": "Player",
  "components": [{"type": "PlayerCore", "fields": {
      "_chairRoot": {"ref": "ChairRoot"}, "_chairBottomContainer": {"ref": "Bottoms"},
      "_defaultChairBottom": {"ref": "Bottoms/Default"}}}],
  "children": [{"name": "ChairRoot"}, {"name": "Bottoms", "children": [{"name": "Default"}]}]
})";

// A part reduced to its slot preferences and its asset name. The slot tests can ask the player for
// an anchor directly, with no definition, prefab or equipped item, and the name is what a failure
// message has to contain.
class Wearable final : public game::IWearablePart, public game::DataAssetById {
public:
    explicit Wearable(std::vector<ChairSlot> slots, std::string name) : _slots(std::move(slots)) {
        SetAssetName(std::move(name));
    }
    const std::vector<ChairSlot>& ChairSlots() const override { return _slots; }

private:
    std::vector<ChairSlot> _slots;
};

// Declaration order matters: the context's callback registers templates and skin, so both are
// declared first. They are then constructed before the context and destroyed after it.
struct ChairFixture : ::testing::Test {
    units_test::DocumentTemplates templates;
    game::DefaultPlayerData skin;
    units_test::UnitsTestContext context{[this](engine::ContainerBuilder& builder) {
        builder.RegisterInstance(templates).As<game::IResourceProvider>();
        builder.RegisterInstance(skin);
    }};
    // Points at the definition held by the context, so a test can swap the chair prefab after the
    // player has spawned. The swap shows only at the next SetupChairBody.
    game::BodyPartDataConfig* body = nullptr;

    // The equipped id "Body" must match the id of the definition added here, since that id links
    // the equipped item to its chair prefab. Spawning happens later, so derived fixtures and tests
    // can still add templates, definitions and equipment first.
    ChairFixture() {
        templates.Add("ArmChair", kArmChair);
        templates.Add("BareChair", kBareChair);
        templates.Add("Dude", kDude);
        templates.Add("Player", kPlayer);
        templates.Add("Gun", kGun);
        body = &context.Definitions().Add<game::BodyPartDataConfig>("Body");
        body->PrefabReference = game::AssetReference<engine::SceneObject>("ArmChair");
        skin.Template = game::CharacterAssetReference("Dude");
        context.Equip(game::EquipType::PartBody, game::PartType::Body, {{game::ParamType::MaxHealth, 100}},
                      "Body");
    }
    // Instantiating through the context's root container gives the clone its injected services,
    // and one frame then lets its startup work run before a test looks at it. The component is
    // dereferenced unchecked, so the "Player" template has to carry a PlayerCore.
    game::PlayerCore& Spawn() {
        const std::shared_ptr<engine::SceneObject> original = templates.Load<engine::SceneObject>("Player");
        engine::SceneObject& object = engine::Instantiate(context.Root(), *original);
        context.World().Frames(1);
        return *object.GetComponent<game::PlayerCore>();
    }
};

TEST_F(ChairFixture, TheChairSeatsTheCharacterAndReplacesTheDefaultBottomWithItsOwn) {
    game::PlayerCore& player = Spawn();
    ASSERT_NE(player.ChairBody(), nullptr);
    ASSERT_NE(player.Character(), nullptr);
    // The seat lies 0.5 above the chair's origin and nothing above it in the hierarchy is offset,
    // so the character's world height is 0.5 as well.
    EXPECT_NEAR(player.Character()->GetTransform().Position().y, 0.5f, 1e-5);
    // The default bottom is switched off and not removed, so it can still be found here. The
    // chair's own "Bottom" is expected under the player's container and no longer under the chair.
    engine::Transform* bottoms = player.GetTransform().Find("Bottoms");
    ASSERT_NE(bottoms, nullptr);
    EXPECT_FALSE(bottoms->Find("Default")->GetObject().ActiveSelf()) << "the chair brought its own bottom";
    EXPECT_NE(bottoms->Find("Bottom"), nullptr);

    const std::set<ChairSlot> rail{ChairSlot::TopRail};
    // Glow starts inactive in the template, so finding it active shows that the call reached the
    // effects container of the TopRail slot view.
    player.SetActiveChildObjectsInChairSlots(&rail, true);
    EXPECT_TRUE(player.ChairBody()->GetTransform().Find("TopRail/Glow")->GetObject().ActiveSelf());
}

TEST_F(ChairFixture, SlotsAreTakenInPreferenceOrderThenSharedAndMissesAreCached) {
    game::PlayerCore& player = Spawn();
    const Wearable gun({ChairSlot::RightArm, ChairSlot::LeftArm}, "Gun");
    std::set<ChairSlot> used;
    // With nothing used the first preference, RightArm, is returned. With RightArm used it is
    // LeftArm. With both used the search falls back to the first preference, so RightArm is
    // shared.
    for (ChairSlot expected : {ChairSlot::RightArm, ChairSlot::LeftArm, ChairSlot::RightArm}) {
        const auto [slot, anchor] = player.GetAvailableChairSlot(gun, used);
        EXPECT_EQ(slot, expected);
        // Anchors are matched by name: the object found for a slot is called exactly like the enum
        // value, which is why the template's children carry those names.
        EXPECT_EQ(anchor->GetObject().Name(), engine::EnumToString(expected));
        used.insert(slot);
    }
    // A slot without an anchor stays a miss until the chair is rebuilt, even once the anchor exists.
    EXPECT_EQ(player.GetTransformForChairSlot(ChairSlot::GadgetTop), nullptr);
    // The anchor is added only after the first lookup has missed. If the miss were not remembered,
    // the next lookup would find this object.
    engine::SceneObject::Create("GadgetTop", &player.ChairBody()->GetTransform());
    EXPECT_EQ(player.GetTransformForChairSlot(ChairSlot::GadgetTop), nullptr);
    // Rebuilding drops the old chair together with the anchor added by hand, so GadgetTop is
    // missing again for a new reason. The LeftArm check shows that lookups now reach the new
    // chair.
    player.SetupChairBody();
    EXPECT_EQ(player.GetTransformForChairSlot(ChairSlot::GadgetTop), nullptr) << "the rebuilt chair has none";
    EXPECT_NE(player.GetTransformForChairSlot(ChairSlot::LeftArm), nullptr);
}

// The used set is empty, so the failure can only come from the chair lacking both levitation
// anchors, not from slots being taken.
TEST_F(ChairFixture, APartWithoutAnyAnchorFailsNamingThePart) {
    game::PlayerCore& player = Spawn();
    const Wearable drone({ChairSlot::GadgetLevitate_L, ChairSlot::GadgetLevitate_R}, "Drone");
    try {
        player.GetAvailableChairSlot(drone, {});
        // FAIL returns from the test at once, so reaching it means the call did not throw. An
        // exception of another type is not caught here and fails the test as well.
        FAIL() << "no anchor";
    } catch (const engine::InvalidOperationException& e) {
        EXPECT_NE(std::string(e.what()).find("Drone"), std::string::npos) << e.what();
    }
}

// The spawn succeeds with ArmChair, and the prefab is swapped afterwards, so the exception belongs
// to the rebuild alone.
TEST_F(ChairFixture, AChairTemplateWithoutAChairViewFailsNamingTheTemplateAndLeavesNoBody) {
    game::PlayerCore& player = Spawn();
    body->PrefabReference = game::AssetReference<engine::SceneObject>("BareChair");
    try {
        player.SetupChairBody();
        FAIL() << "no chair view";
    } catch (const engine::InvalidOperationException& e) {
        EXPECT_NE(std::string(e.what()).find("BareChair"), std::string::npos) << e.what();
    }
    // A failed rebuild must leave neither the previous chair nor the half-built one. The deep
    // search looks for the clone by its instantiated name anywhere below the player.
    EXPECT_EQ(player.ChairBody(), nullptr);
    EXPECT_EQ(player.GetTransform().FindDeep("BareChair(Clone)"), nullptr);
}

// Gadgets take free chair slots in equipment order (the third shares the first slot) and light the
// slots' effects; the gamepad goes under the anchor its part names; an equipment change rebuilds both.
TEST_F(ChairFixture, GadgetsTakeFreeSlotsAndTheGamepadItsNamedAnchor) {
    templates.Add("Lamp", R"({"name": "Lamp"})");
    templates.Add("Pad", R"({"name": "Pad"})");
    // All three lamps have the same two preferences, so where each one lands depends only on the
    // order in which they are equipped.
    for (const char* id : {"LampA", "LampB", "LampC"}) {
        auto& gadget = context.Definitions().Add<game::GadgetPartDataConfig>(id);
        gadget.PrefabReference = game::AssetReference<engine::SceneObject>("Lamp");
        gadget._chairSlots = {ChairSlot::TopRail, ChairSlot::LeftArm};
    }
    // This gadget has no prefab, and its slot has no anchor on ArmChair. The spawn still succeeds,
    // so such a gadget is passed over before an anchor is demanded and takes no slot from the
    // lamps after it.
    context.Definitions().Add<game::GadgetPartDataConfig>("Invisible")._chairSlots = {ChairSlot::GadgetTop};
    auto& pad = context.Definitions().Add<game::GamepadPartDataConfig>("Pad");
    pad.PrefabReference = game::AssetReference<engine::SceneObject>("Pad");
    pad.Slot = ChairSlot::RightArm;
    // LampA takes TopRail, LampB takes LeftArm, and LampC finds both used and shares TopRail. With
    // Glow, TopRail then has three children and LeftArm has one.
    context.Equip(game::EquipType::Gadget1, game::PartType::Gadget, {}, "LampA");
    context.Equip(game::EquipType::Gadget2, game::PartType::Gadget, {}, "Invisible");
    context.Equip(game::EquipType::Gadget3, game::PartType::Gadget, {}, "LampB");
    context.Equip(game::EquipType::Gadget4, game::PartType::Gadget, {}, "LampC");
    context.Equip(game::EquipType::PartGamepad, game::PartType::Gamepad, {}, "Pad");
    game::PlayerCore& player = Spawn();
    engine::Transform& chair = player.ChairBody()->GetTransform();
    EXPECT_EQ(chair.Find("TopRail")->ChildCount(), 3) << "two lamps and the slot's own effect";
    EXPECT_EQ(chair.Find("LeftArm")->ChildCount(), 1);
    EXPECT_TRUE(chair.Find("TopRail/Glow")->GetObject().ActiveSelf()) << "a taken slot shows its effect";
    // The pad names RightArm outright, and no lamp lists that slot, so the pad is the anchor's
    // only child.
    ASSERT_EQ(chair.Find("RightArm")->ChildCount(), 1);
    EXPECT_EQ(chair.Find("RightArm")->GetChild(0).GetObject().Name(), "Pad(Clone)");

    // The chair reference is used again below, so the test relies on these two calls leaving the
    // chair body in place and replacing only what hangs on it.
    player.SetupGadgets();
    player.SetupGamepad();
    // No frame runs in between, so the old lamps must leave the hierarchy at once. Adding without
    // removing would give five children here.
    EXPECT_EQ(chair.Find("TopRail")->ChildCount(), 3) << "rebuilt, not added";
    EXPECT_EQ(chair.Find("RightArm")->ChildCount(), 1);
}

// The drone is equipped after the spawn so that the spawn itself cannot throw. "Dude" merely
// serves as an existing prefab, because a gadget without one would be passed over and never look
// for an anchor.
TEST_F(ChairFixture, AGadgetWhoseSlotsHaveNoAnchorFailsNamingThePart) {
    game::PlayerCore& player = Spawn();
    auto& drone = context.Definitions().Add<game::GadgetPartDataConfig>("Drone");
    drone.PrefabReference = game::AssetReference<engine::SceneObject>("Dude");
    drone._chairSlots = {ChairSlot::GadgetLevitate_L};
    context.Equip(game::EquipType::Gadget1, game::PartType::Gadget, {}, "Drone");
    try {
        player.SetupGadgets();
        FAIL() << "no anchor";
    } catch (const engine::InvalidOperationException& e) {
        EXPECT_NE(std::string(e.what()).find("Drone"), std::string::npos) << e.what();
    }
}

}  // namespace

namespace {

// Weapon parts on the arm chair: each weapon has its data, its resource definition naming the "Gun"
// template, and a part that prefers the right arm, then the left.
struct WeaponSetupFixture : ChairFixture {
    // One id yields three linked definitions: "Pistol" gives the characteristics "Pistol", the
    // resource "PistolData" and the part "PistolPart". T must have the three fields set here. The
    // returned characteristics can be adjusted further before the player is spawned.
    template <class T>
    T& Weapon(const std::string& id, float distance,
              std::vector<ChairSlot> slots = {ChairSlot::RightArm, ChairSlot::LeftArm}) {
        T& data = context.Definitions().Add<T>(id);
        data._attackDistance = distance;
        data.attackSpeed = 1;
        data.damage = 10;
        auto& resource = context.Definitions().Add<game::WeaponDataConfig>(id + "Data");
        resource.weaponCharacteristics = game::DefinitionReference<game::BaseWeaponCharacteristics>(&data);
        resource.weaponReference = game::WeaponReference("Gun");
        auto& part = context.Definitions().Add<game::WeaponPartDataConfig>(id + "Part");
        part.Weapon = game::DefinitionReference<game::BaseWeaponCharacteristics>(&data);
        part._chairSlots = std::move(slots);
        return data;
    }
    // Takes the same id as Weapon and appends "Part" itself, so a part made by hand must follow
    // that naming too.
    void EquipWeapon(game::EquipType slot, const std::string& id) {
        context.Equip(slot, game::PartType::Weapon, {{game::ParamType::Damage, 10}}, id + "Part");
    }
};

// The shortest weapon sits in the MainWeapon slot, so choosing by slot would give the Sling.
// Pistol and Rifle both reach 8, and the Pistol wins because SecondWeapon comes before
// SecondWeapon2.
TEST_F(WeaponSetupFixture, TheLongestReachIsTheMainWeaponAndTiesKeepTheFirst) {
    Weapon<game::RangeWeaponCharacteristic>("Pistol", 8);
    Weapon<game::RangeWeaponCharacteristic>("Rifle", 8);
    Weapon<game::RangeWeaponCharacteristic>("Sling", 3);
    EquipWeapon(game::EquipType::MainWeapon, "Sling");
    EquipWeapon(game::EquipType::SecondWeapon, "Pistol");
    EquipWeapon(game::EquipType::SecondWeapon2, "Rifle");
    game::PlayerCore& player = Spawn();
    ASSERT_EQ(player.Weapons().size(), 3u);
    ASSERT_NE(player.MainWeapon(), nullptr);
    EXPECT_EQ(player.MainWeapon()->WeaponSlot(), game::EquipType::SecondWeapon);
    EXPECT_EQ(player.WeaponWithMaxRange()->WeaponCharacteristics->Id(), "Pistol");
    EXPECT_EQ(game::WeaponInfoExtensions::GetEquipType(player.WeaponWithMaxRange()),
              game::EquipType::SecondWeapon);
    EXPECT_EQ(player.WeaponWithMinRange()->WeaponCharacteristics->Id(), "Sling");
    EXPECT_EQ(game::WeaponInfoExtensions::GetEquipType(std::nullopt), game::EquipType::None);
    // A slot with nothing equipped gives null, not an exception.
    EXPECT_EQ(player.GetEquippedWeapon(game::EquipType::SecondWeapon3), nullptr);
    // Right arm, left arm, then the right arm again, shared.
    EXPECT_EQ(player.Weapons()[0]->GetTransform().Parent()->GetObject().Name(), "RightArm");
    EXPECT_EQ(player.Weapons()[1]->GetTransform().Parent()->GetObject().Name(), "LeftArm");
    EXPECT_EQ(player.Weapons()[2]->GetTransform().Parent()->GetObject().Name(), "RightArm");
    ASSERT_NE(player.WeaponDelays(), nullptr);
    // The Sling with reach 3 forms one group, and the Pistol and Rifle with reach 8 form the
    // other.
    EXPECT_EQ(player.WeaponDelays()->Groups().size(), 2u) << "the two of reach 8 fire as one group";
}

// Both bats list only TopRail, so they share that anchor and their local angles can be compared
// directly. Two bats with two sides each make four sides, and 360 / 4 puts the second bat at 90
// degrees. Counting weapons instead of sides would put it at 180.
TEST_F(WeaponSetupFixture, TwoSidedMeleeCopiesSpreadEvenlyAboutTheChair) {
    auto& bat = Weapon<game::MeleeWeaponCharacteristic>("Bat", 2, {ChairSlot::TopRail});
    bat._weaponSides = 2;
    EquipWeapon(game::EquipType::MainWeapon, "Bat");
    EquipWeapon(game::EquipType::SecondWeapon, "Bat");
    game::PlayerCore& player = Spawn();
    ASSERT_EQ(player.Weapons().size(), 2u);
    const float first = player.Weapons()[0]->GetTransform().LocalEulerAngles().y;
    const float second = player.Weapons()[1]->GetTransform().LocalEulerAngles().y;
    EXPECT_NEAR(first, 0, 1e-3);
    EXPECT_NEAR(second, 90, 1e-3) << "four sides in all: a quarter turn apart";
}

// The characteristics and the part exist, but no WeaponDataConfig refers to them. RightArm does
// have an anchor, so the missing weapon definition is the only thing left to fail on.
TEST_F(WeaponSetupFixture, AWeaponWithoutADefinitionFailsNamingIt) {
    auto& orphan = context.Definitions().Add<game::RangeWeaponCharacteristic>("Orphan");
    auto& part = context.Definitions().Add<game::WeaponPartDataConfig>("OrphanPart");
    part.Weapon = game::DefinitionReference<game::BaseWeaponCharacteristics>(&orphan);
    part._chairSlots = {ChairSlot::RightArm};
    game::PlayerCore& player = Spawn();
    EquipWeapon(game::EquipType::MainWeapon, "Orphan");
    try {
        player.SetupWeapons();
        FAIL() << "no weapon definition";
    } catch (const engine::InvalidOperationException& e) {
        EXPECT_NE(std::string(e.what()).find("Orphan"), std::string::npos) << e.what();
    }
}

}  // namespace

namespace {

// A path that cannot be opened gives an empty string and no error here, so a misspelt name shows
// up only when the template is used.
std::string ShippedText(const std::string& relative) {
    std::ifstream in(testing_support::SourceRoot() / "content" / relative);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(ShippedChairTests, EachShippedChairSeatsTheShippedCharacterOnTheShippedPlayer) {
    // Each chair gets its own templates, skin and context, so both passes can use the id "Body"
    // and nothing carries over between them.
    for (const std::string chair : {"Chair_Wood", "Chair_Metal"}) {
        units_test::DocumentTemplates templates;
        game::DefaultPlayerData skin;
        skin.Template = game::CharacterAssetReference("PlayerCharacter");
        units_test::UnitsTestContext context{[&](engine::ContainerBuilder& builder) {
            builder.RegisterInstance(templates).As<game::IResourceProvider>();
            builder.RegisterInstance(skin);
        }};
        units_test::ContentFiles::ServeAssets(context.World());
        templates.Add(chair, ShippedText("Templates/Chairs/" + chair + ".json"));
        templates.Add("PlayerCharacter", ShippedText("Templates/PlayerCharacter.json"));
        templates.Add("Player", ShippedText("Templates/Player.json"));
        context.Definitions().Add<game::BodyPartDataConfig>("Body").PrefabReference =
            game::AssetReference<engine::SceneObject>(chair);
        context.Equip(game::EquipType::PartBody, game::PartType::Body, {{game::ParamType::MaxHealth, 100}},
                      "Body");
        engine::SceneObject& object =
            engine::Instantiate(context.Root(), *templates.Load<engine::SceneObject>("Player"));
        context.World().Frames(2);
        auto* player = object.GetComponent<game::PlayerCore>();
        // A failed ASSERT ends the whole test, not just this pass, so a broken first chair hides
        // the result for the second. The chair's name is added to the message for that reason.
        ASSERT_NE(player->GetChairView(), nullptr) << chair;
        ASSERT_NE(player->Character(), nullptr) << chair;
        EXPECT_NE(player->Character()->Animator(), nullptr);
        // These three anchors are required of both chairs. Removing or renaming one in a chair
        // template breaks this check.
        for (ChairSlot slot : {ChairSlot::RightArm, ChairSlot::LeftArm, ChairSlot::TopRail})
            EXPECT_NE(player->GetTransformForChairSlot(slot), nullptr)
                << chair << " " << engine::EnumToString(slot);
        EXPECT_TRUE(player->IsInitialized());
    }
}

}  // namespace
