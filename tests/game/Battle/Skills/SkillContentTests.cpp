/*
 * Loads the skill content from the source tree's JSON files, equips its gadgets and gamepads, and
 * runs the resulting skills in a test battle. The fixture turns each content file into a
 * definition, links the definitions together, then builds the allies' controller and the scope
 * that the skills resolve their services from. The tests put parts into slots and build the active
 * and passive controllers from that equipment, so slots have to be filled before a controller is
 * made. One test sweeps gamepads and tiers looking for logged errors; the other checks the effects
 * of four named parts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/serialization/JsonValue.h"
#include "game/Battle/Enemies/AI/Pets/PlayerSummonedAlliesController.h"
#include "game/Battle/Skills/ActiveSkillsController.h"
#include "game/Battle/Skills/PassiveSkillsController.h"
#include "game/Battle/Skills/ShieldedHealthPassiveSkill.h"
#include "game/Battle/Skills/SpawnUnitActiveSkill.h"
#include "game/Battle/Units/Health.h"
#include "game/Battle/Units/SpawnPoint.h"
#include "game/Core/App/Definitions/DefinitionTable.h"
#include "game/Core/App/Definitions/DefinitionType.h"
#include "game/Core/App/ResourceSystem/ResourceProviders/IResourceProvider.h"
#include "game/Core/App/ResourceSystem/TypeRegistry.h"
#include "game/Data/Idle/Parts/PartDataConfig.h"
#include "game/Data/Idle/Parts/PartInventoryData.h"
#include "game/Progress/Equipment/Parts/PartsUpgradeModule.h"
#include "tests/game/Battle/Enemies/AI/AiTestContext.h"
#include "tests/game/Battle/Player/Support/ContentFiles.h"
#include "tests/game/Battle/Player/Support/DocumentTemplates.h"
#include "tests/game/Battle/Units/Support/LoggedProblems.h"

namespace {

using namespace game;

// A path that cannot be opened gives an empty string here and no error.
std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The shipped skills with their parts, tables, boosters and weapons, read as the game reads them, in a
// battle with the player at the origin and a pack of enemies around it.
class SkillContentTests : public ::testing::Test {
protected:
    // The order matters: definitions and table rows are added first and linked next, and the
    // allies' controller exists before the scope that registers it.
    SkillContentTests() {
        units_test::ContentFiles::ServeAssets(units.World());
        const std::filesystem::path content = testing_support::SourceRoot() / "content";
        for (const char* folder : {"Configs/Skills", "Configs/Parts", "Configs/Boosters",
                                   "Configs/EnemyWeapons", "Configs/AI", "Configs/Weapons"}) {
            for (const auto& entry : std::filesystem::recursive_directory_iterator(content / folder)) {
                if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
                const std::string text = ReadText(entry.path());
                const engine::JsonDocument document =
                    engine::JsonDocument::Parse(text, entry.path().string());
                const std::string tag(document.Root().Get("$type").AsString());
                // The cast gives null both when the tag finds no type and when it finds one that
                // is not a definition type, so the single check below refuses either.
                const auto* type = dynamic_cast<const DefinitionType*>(TypeRegistry::FindEither(tag, tag));
                if (!type) throw engine::FormatException(entry.path().string() + ": unknown type " + tag);
                // The file name without its extension becomes the id, so Gadget_Coke.json is
                // equipped as "Gadget_Coke".
                const std::string id = entry.path().stem().string();
                units.Definitions().Add(id, type->ReadDataAsset(text, id, entry.path().filename().string()));
                // The parts folder may hold other kinds of record, so the type tag decides what
                // counts as an equippable part, and then whether it is a gadget or a gamepad.
                const bool partDefinition =
                    std::string(folder) == "Configs/Parts" && tag.find("PartDataConfig") != std::string::npos;
                if (partDefinition && tag.find("Gadget") != std::string::npos) gadgets.push_back(id);
                if (partDefinition && tag.find("Gamepad") != std::string::npos) gamepads.push_back(id);
            }
        }
        // For these tables the file name, not a $type field, selects the record type, and one file
        // yields many definitions.
        for (const auto& entry : std::filesystem::directory_iterator(content / "Configs/Definitions")) {
            const std::string name = entry.path().stem().string();
            if (name.find("SkillUpgradesConfig") == std::string::npos) continue;
            const auto* type = dynamic_cast<const DefinitionType*>(TypeRegistry::FindEither(name, name));
            if (!type) throw engine::FormatException("No record type " + name);
            DefinitionTable table = type->ReadJsonTable(ReadText(entry.path()), name);
            int row = 0;
            // Each row shares ownership of the table's storage.
            for (IDefinition* record : table.rows)
                units.Definitions().Add(name + std::to_string(row++),
                                        std::shared_ptr<IDefinition>(table.storage, record));
        }
        // Linking waits until everything is added, so a definition may refer to one that was read
        // after it.
        IDefinitionWithReferences::LinkAll(units.Definitions());
        // Directory iteration has no fixed order; sorting makes the same index mean the same
        // gadget on every machine.
        std::sort(gadgets.begin(), gadgets.end());
        // The turret's body names the content's materials and meshes.
        units_test::ContentFiles::ServeAssets(units.World());
        templates.Add("Ally_SkillTurret", ReadText(content / "Templates/Allies/Ally_SkillTurret.json"));
        allies = std::make_unique<PlayerSummonedAlliesController>(
            nullptr, units.Root(), context.Registry(), nullptr, std::vector<IAllyEffectsProvider*>{}, nullptr,
            units.Publisher<TemporaryAllySpawnEvent>(), nullptr, units.Subscriber<DamageReceiveEvent>(),
            units.Publisher<PlayerSummonDamageDealtEvent>(), units.Publisher<TemporaryPetDamageDealtEvent>());
        // The skills are built against this child scope, which adds the templates and the summoned
        // allies to what the units' root offers.
        scope = units.Root().CreateChild([this](engine::ContainerBuilder& builder) {
            builder.RegisterInstance(templates).As<IResourceProvider>();
            builder.RegisterInstance(*allies).As<ISummonedAllies>();
        });
        // A place tagged for turrets, so that the turret skill has a point to put its unit on.
        auto& point = engine::SceneObject::Create("TurretPoint").AddComponent<SpawnPoint>();
        point.SetTags({EnemyTag::Turret});
        point.GetTransform().SetPosition({1, 0, 1});
    }

    // The part names its definition by id, so the id must be one the constructor loaded. Filling a
    // slot again with a new part is how the sweep moves from one combination to the next.
    void Equip(EquipType slot, const std::string& id, PartTier tier) {
        auto part = std::make_shared<PartInventoryData>(
            id, slot == EquipType::PartGamepad ? PartType::Gamepad : PartType::Gadget, tier, 0, std::string(),
            RarityType::Common, std::map<RarityType, std::string>(), engine::DateTime());
        units.Equipment().PutInSlot(slot, UnStackableGameResourceItem(engine::Guid::NewGuid(), part));
    }

    ai_test::AiTestContext context;
    // Bound to the context above it, which therefore has to be declared first.
    units_test::UnitsTestContext& units = context.Units();
    units_test::DocumentTemplates templates;
    PartsUpgradeModule upgrades;
    std::unique_ptr<PlayerSummonedAlliesController> allies;
    // Declared after the templates and the allies it registers, so it is destroyed before them.
    std::unique_ptr<engine::Container> scope;
    std::vector<std::string> gadgets;
    std::vector<std::string> gamepads;
};

TEST_F(SkillContentTests, EveryShippedSkillIsBuiltAtEveryTierAndActsOnTheBattle) {
    // These checks stop an empty content folder from passing as a loop that tests nothing, and
    // they keep the modulo below from dividing by zero.
    ASSERT_GE(gadgets.size(), 5u);
    ASSERT_GE(gamepads.size(), 3u);
    for (const std::string& gamepad : gamepads) {
        for (PartTier tier : {PartTier::Tier1, PartTier::Tier2, PartTier::Tier3}) {
            // Made anew for each combination and before the controllers, so it collects the errors
            // of this build alone.
            units_test::LoggedProblems problems;
            Equip(EquipType::PartGamepad, gamepad, tier);
            // Counts upward from Gadget1, which relies on the five gadget slots having consecutive
            // enum values.
            for (std::size_t i = 0; i < 5; ++i)
                Equip(static_cast<EquipType>(static_cast<int>(EquipType::Gadget1) + static_cast<int>(i)),
                      gadgets[i % gadgets.size()], tier);
            ActiveSkillsController active(units.Equipment(), units.Definitions(), upgrades, *scope,
                                          context.Player());
            PassiveSkillsController passive(units.Equipment(), units.Definitions(), upgrades, *scope,
                                            context.Player());
            // One gamepad and five gadgets make six skills, split between the controllers by kind.
            // A skill that could not be built is left out, which lowers the sum.
            EXPECT_EQ(active.Skills().size() + passive.Skills().size(), 6u) << gamepad;
            // The message after the check is evaluated on failure alone, so front() is not called
            // on an empty list.
            EXPECT_TRUE(problems.errors.empty()) << problems.errors.front();
            EXPECT_EQ(active.Skills().front()->Source(), EquipType::PartGamepad);
            for (const auto& skill : active.Skills()) {
                EXPECT_GT(skill->Cooldown(), 0) << skill->Data().Id();
                skill->Activate();
            }
            // Lets the activated skills live through a few frames, so work they do after the call
            // to Activate is exercised too.
            context.Frames(3);
            // Ends this combination's skills before the next ones are built for the same player.
            active.Dispose();
        }
    }
}

TEST_F(SkillContentTests, TheShippedSkillsHurtPushAndSummonInTheBattle) {
    Equip(EquipType::PartGamepad, "Gamepad_Pushback", PartTier::Tier1);
    Equip(EquipType::Gadget1, "Gadget_Coke", PartTier::Tier1);
    Equip(EquipType::Gadget2, "Gadget_Turret", PartTier::Tier1);
    Equip(EquipType::Gadget3, "Gadget_ShieldedHealth", PartTier::Tier2);
    Enemy& near = context.SpawnEnemy("Near", "", {1.5f, 0, 0});
    ActiveSkillsController active(units.Equipment(), units.Definitions(), upgrades, *scope, context.Player());
    // Four parts are equipped, but the shielded health skill is passive and belongs to the other
    // controller.
    ASSERT_EQ(active.Skills().size(), 3u);
    // Starts at -1 so that a missing event can be told from a push that reached nobody.
    int pushed = -1;
    const engine::Subscription sub = units.Subscriber<PushbackUsedEvent>().Subscribe(
        [&](const PushbackUsedEvent& e) { pushed = e.PushedEnemiesCount; });
    for (const auto& skill : active.Skills()) skill->Activate();
    EXPECT_EQ(pushed, 1);
    EXPECT_LT(near.Health()->Value(), near.Health()->MaxValue()) << "the area skill hit it";
    SpawnUnitActiveSkill* turret = nullptr;
    // The type of the pointer passed in selects which skill is looked for.
    ASSERT_TRUE(active.TryGetSkill(turret));
    ASSERT_NE(turret->LastUnit(), nullptr);
    EXPECT_EQ(turret->LastUnit()->Faction(), Faction::Allies);
    PassiveSkillsController passive(units.Equipment(), units.Definitions(), upgrades, *scope,
                                    context.Player());
    ShieldedHealthPassiveSkill* shield = nullptr;
    ASSERT_TRUE(passive.TryGetSkill(shield));
    EXPECT_FLOAT_EQ(shield->Hp(), 5) << "the first tier-2 row";
}

}  // namespace
