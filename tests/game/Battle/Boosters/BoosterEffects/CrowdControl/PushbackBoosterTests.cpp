/*
 * Checks a booster that throws nearby enemies away from the player once, at the moment it is
 * activated. The throw's strength comes from upgrade rows, chosen by the tier and level of the
 * equipped gadget, with a fallback when there is none. The tests fill the rows, place foes around
 * the origin, let a frame pass, activate the booster and then look at who is dropping or how far
 * they landed. Most build the booster by hand with a fake source of levels; the last goes through
 * the player's effect holder.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/core/Time.h"
#include "game/Battle/Boosters/BoosterEffects/CrowdControl/PushbackBooster.h"
#include "game/Battle/Boosters/Data/CrowdControl/PushbackBoosterData.h"
#include "game/Battle/Player/PlayerBoosterEffectsHolder.h"
#include "game/Data/Idle/Parts/PartDataConfig.h"
#include "game/Data/Idle/Parts/PartInventoryData.h"
#include "game/Data/Idle/SkillUpgradesConfig.h"
#include "game/Data/Skills/ActiveSkillsData.h"
#include "game/Progress/Equipment/Parts/PartsUpgradeModule.h"
#include "tests/game/Battle/Enemies/AI/AiTestContext.h"
#include "tests/game/Battle/Units/Support/LoggedProblems.h"

using namespace game;

namespace {

// Levels by part definition (0 for the others).
class PushbackFakeUpgrades final : public PartsUpgradeModule {
public:
    int GetCurrentLevel(const IPartInventoryData& part) const override {
        // Looks up with find because the method is const, and the map's operator[] would insert
        // missing ids.
        const auto found = levels.find(part.DefId());
        return found == levels.end() ? 0 : found->second;
    }
    std::map<std::string, int> levels;
};

// The player at the origin; foes that can be thrown.
struct PushbackBoosterTests : testing::Test {
    PushbackBoosterTests() {
        // With a range of 3, a foe 2 away is pushed and one 3.5 away is not.
        skill.DefaultRange = 3;
        data.PushbackData = DefinitionReference<PushbackActiveSkillData>(&skill);
    }
    template <class TRow, class... A>
    void Row(A... values) {
        // The counter only keeps ids unique. A row's level is not stored in it: it is the row's
        // position among those of its tier, so the order of the Row calls matters.
        units.Definitions().Add<TRow>("row" + std::to_string(++rows)) = TRow(values...);
    }
    void EquipGadget(const BasePartSkillData& granted, PartTier tier, int level) {
        // The id "Gadget" must be the same in the definition, the inventory part and the level
        // map, because the fake finds the level by the part's definition id.
        units.Definitions().Add<GadgetPartDataConfig>("Gadget").ActiveSkill = &granted;
        auto part = std::make_shared<PartInventoryData>(
            "Gadget", PartType::Gadget, tier, 0, std::string(), RarityType::Common,
            std::map<RarityType, std::string>(), engine::DateTime());
        units.Equipment().PutInSlot(EquipType::Gadget1,
                                    UnStackableGameResourceItem(engine::Guid::NewGuid(), part));
        upgrades.levels["Gadget"] = level;
    }
    Enemy& Foe(std::string name, engine::Vector3 at) {
        EnemyCharacteristics characteristics;
        characteristics.jumpSettings.impulseModifier = 1;
        characteristics.jumpSettings.dropSpeed = 1;
        characteristics.jumpSettings.dropGravity = 10;
        return context.SpawnEnemy(std::move(name), "", at, characteristics);
    }
    // Each call builds a new booster that reads the equipment and levels as the test has set them
    // up so far.
    std::unique_ptr<PushbackBooster> Booster() {
        return std::make_unique<PushbackBooster>(data, units.Locks(), units.Definitions(), units.Equipment(),
                                                 upgrades, units.Root(), EquipType::None);
    }

    // The order of these members matters. The reference below is taken from this context, and the
    // skill, the booster data and the subscription are created through that reference.
    ai_test::AiTestContext context;
    units_test::UnitsTestContext& units = context.Units();
    PushbackFakeUpgrades upgrades;
    PushbackActiveSkillData& skill = units.Definitions().Add<PushbackActiveSkillData>("Skill_Push");
    PushbackBoosterData& data = units.Definitions().Add<PushbackBoosterData>("Push");
    int rows = 0;
    std::vector<int> announced;
    // Declared after the vector it fills, so it is destroyed before it. The callback captures the
    // fixture and must not outlive it.
    engine::Subscription pushes = units.Subscriber<PushbackUsedEvent>().Subscribe(
        [this](const PushbackUsedEvent& e) { announced.push_back(e.PushedEnemiesCount); });
};

}  // namespace

// Without a pushback gadget the first Tier1 row (level 0) gives the throw; an equipped gadget's level and
// tier choose the row (level 1 of Tier2 throws farther). Neither push announces itself.
TEST_F(PushbackBoosterTests, TheGadgetsLevelAndTierChooseTheRowOrLevelZeroOfTierOneWithoutOne) {
    Row<ImpulseSkillUpgradesConfig>(8.0f, 1.5f, 0.5f, PartTier::Tier1);
    Row<ImpulseSkillUpgradesConfig>(8.0f, 4.0f, 0.5f, PartTier::Tier1);
    Row<ImpulseSkillUpgradesConfig>(8.0f, 1.5f, 0.5f, PartTier::Tier2);
    Row<ImpulseSkillUpgradesConfig>(8.0f, 4.0f, 0.5f, PartTier::Tier2);
    Enemy& near = Foe("Near", {2, 0, 0});
    Enemy& beyond = Foe("Beyond", {3.5f, 0, 0});
    context.Frames(1);
    auto booster = Booster();
    booster->Activate(&context.Player());
    EXPECT_TRUE(near.IsDropping());
    EXPECT_FALSE(beyond.IsDropping());
    // False tells the holder to drop the booster at its first tick; the push was already done in
    // Activate.
    EXPECT_FALSE(booster->Tick(&context.Player(), 0.1f));
    // Lets the throw finish, so that the position read next is where the foe landed.
    units.World().Seconds(5);
    const float shortThrow = near.Transform().Position().x;

    EquipGadget(skill, PartTier::Tier2, 1);
    Enemy& second = Foe("Second", {2, 0, 0});
    context.Frames(1);
    // The booster is a temporary and is destroyed at the end of this statement, so the throw that
    // plays out over the next seconds must not depend on it.
    Booster()->Activate(&context.Player());
    units.World().Seconds(5);
    // Both foes started at x = 2, so the difference between their positions is the difference
    // between the throws.
    EXPECT_GT(second.Transform().Position().x, shortThrow + 3);
    EXPECT_TRUE(announced.empty());
}

TEST_F(PushbackBoosterTests, APushWithoutARowForTheLevelFailsWithAnErrorAndPushesNothing) {
    // Without a gadget the push asks for level 0 of Tier1, and the only row here belongs to Tier2.
    Row<ImpulseSkillUpgradesConfig>(8.0f, 1.5f, 0.5f, PartTier::Tier2);
    Enemy& near = Foe("Near", {2, 0, 0});
    context.Frames(1);
    units_test::LoggedProblems problems;
    Booster()->Activate(&context.Player());
    EXPECT_FALSE(near.IsDropping());
    // Must be an ASSERT: the next line indexes the first error, which would be undefined behaviour
    // on an empty list.
    ASSERT_EQ(problems.errors.size(), 1u);
    EXPECT_NE(problems.errors[0].find("Skill_Push"), std::string::npos);
}

// Only the player character's holder builds it; it leaves the holder at its first tick.
TEST_F(PushbackBoosterTests, ThePlayersHolderPushesOnceAndDropsTheBooster) {
    Row<ImpulseSkillUpgradesConfig>(8.0f, 1.5f, 0.5f, PartTier::Tier1);
    Enemy& near = Foe("Near", {2, 0, 0});
    context.Frames(1);
    PlayerCore& player = context.Player();
    ASSERT_NE(player.AddEffect(&data, 1, EquipType::None), nullptr);
    // No frame has run since the effect was added, so the push happened inside AddEffect.
    EXPECT_TRUE(near.IsDropping());
    context.Frames(2);
    for (const auto& effect : player.PlayerBoosterEffectsHolder().Effects())
        EXPECT_NE(&effect->Data(), &data);
    Enemy& other = Foe("Other", {-2, 0, 0});
    EXPECT_THROW(other.AddEffect(&data, 1, EquipType::None), engine::ArgumentOutOfRangeException);
}
