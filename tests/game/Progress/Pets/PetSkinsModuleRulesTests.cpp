/*
 * Checks the rules of PetSkinsModule: unlocking and upgrading skins with tokens, wearing them, and
 * the effects that follow for the player, the enemies and a pet's own unit. The fixture registers
 * two pets with their skins, builds the world and records the published messages in one log.
 * Module creates a fresh module with a default state, and SetRecord then writes levels and tokens
 * straight into that state, without messages. The module reads the world's equipment when it is
 * created and afterwards follows the fixture's equipmentChanged broker, so whether a pet is put in
 * its slot before or after Module matters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Guid.h"
#include "engine/core/Log.h"
#include "engine/messaging/MessageBroker.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Data/Booster/Abstractions/BoosterEffectData.h"
#include "game/Data/Booster/ModifyingParameters/ModifyingParametersBoosterData.h"
#include "game/Data/GameResources/UnStackableGameResourceItem.h"
#include "game/Data/Idle/Pets/PetConfig.h"
#include "game/Data/Idle/Pets/PetInventoryData.h"
#include "game/Progress/Equipment/EquipmentSystem/EquipmentModule.h"
#include "game/Progress/Pets/Data/PetsSkinsGlobalConfig.h"
#include "game/Progress/Pets/PetSkinsModule.h"
#include "game/Progress/Pets/PetSkinsModuleStateBuilder.h"
#include "tests/game/Progress/Equipment/Support/EquipmentWorld.h"

namespace game {
namespace {

// A booster whose side is chosen per record, so that the same type can serve the player, the
// enemies and a pet's unit. The tests tell the records apart by address.
class SkinTestBooster final : public BoosterEffectData {
public:
    static constexpr std::string_view TypeName = "Tests.SkinTestBooster";
    bool forEnemies = false;
    bool IsForEnemies() const override { return forEnemies; }
    template <class V>
    void Visit(V&) {}
};

// The booster of the global collection bonus. It is a separate type because the bonus is also
// shown as text, which needs a modification type.
class SkinTestGlobalBooster final : public ModifyingParametersBoosterData {
public:
    static constexpr std::string_view TypeName = "Tests.SkinTestGlobalBooster";
    template <class V>
    void Visit(V&) {}
};

// One logged message. Messages that carry no booster leave the other two fields at their defaults,
// so an expected entry can be written as just its kind. Equality compares the booster by address
// and the stacks exactly, which works because the expected counts are small whole numbers.
struct Published {
    char kind;  // 'B'efore, 'A'pply, 'R'emove, 'F'eature, a'F'ter is 'E'nd
    const BoosterEffectData* booster = nullptr;
    float stacks = 0;
    bool operator==(const Published&) const = default;
};

// Turns a list of token costs into skin steps: the step at index i gives i + 1 stacks and costs
// costs[i]. The costs {2, 3, 4, 5, 6} give 1 stack for 2 tokens up to 5 stacks for 6. An empty
// list gives a skin without steps.
std::vector<PetSkinEffect> Steps(const BoosterEffectData* booster, std::vector<int> costs) {
    std::vector<PetSkinEffect> steps;
    for (std::size_t i = 0; i < costs.size(); ++i)
        steps.emplace_back(EffectToApply(booster, static_cast<int>(i) + 1), costs[i]);
    return steps;
}

// Two pets over the equipment's test world. The bear has a base skin (its default), an epic skin whose
// five steps cost 2..6 tokens and boost the player by 1..5 stacks, available from the start, and a
// legendary skin whose steps boost the enemies and whose bonus goes to the pet unit; the cat has a base
// skin only. The global bonus gives 1 stack from 3 unlocked skins and 2.5 from 4; a bear collection of
// 3 stars gives its unit a bonus.
struct PetSkinsModuleRulesTests : testing::Test {
    PetSkinsModuleRulesTests() {
        boost = &world.Records().Add(SkinTestBooster{}, "Boost");
        SkinTestBooster enemy;
        enemy.forEnemies = true;
        enemyBoost = &world.Records().Add(enemy, "EnemyBoost");
        allyBoost = &world.Records().Add(SkinTestBooster{}, "AllyBoost");
        SkinTestGlobalBooster globalEffect;
        // Makes the bonus read as a percentage, such as "2.5%".
        globalEffect.modificationType = ModificatorType::Pct;
        global = &world.Records().Add(globalEffect, "GlobalBoost");
        // One local config serves for both pets; they differ only in the name they are registered
        // under, and the skins refer to that name through PetId.
        PetConfig pet;
        pet.characteristics.LevelProgression.resize(3);
        bear = &world.Records().Add(pet, "Bear");
        cat = &world.Records().Add(pet, "Cat");
        bearBase = &world.Records().Add(Skin("Bear", PetSkinRarity::Base, false, {}), "BearBase");
        // The non-base skins get five steps here; an epic skin with two steps is refused when its
        // references are linked.
        bearEpic = &world.Records().Add(
            Skin("Bear", PetSkinRarity::Epic, true, Steps(boost, {2, 3, 4, 5, 6})), "BearEpic");
        PetSkinConfig legendary =
            Skin("Bear", PetSkinRarity::Legendary, false, Steps(enemyBoost, {1, 1, 1, 1, 1}));
        // The bonus is added to the local config before it is registered, since Skin does not fill
        // this field.
        legendary.LegendarySkinBonuses.emplace_back(allyBoost, 4);
        bearLegendary = &world.Records().Add(legendary, "BearLegendary");
        catBase = &world.Records().Add(Skin("Cat", PetSkinRarity::Base, false, {}), "CatBase");
        PetsSkinsGlobalConfig config;
        config.Skins["Bear"].DefaultSkin = bearBase;
        // The number after each effect is the count of stars it needs. The second threshold of 20
        // is out of reach in these tests, so its 9 stacks would show up if thresholds were
        // ignored.
        config.Skins["Bear"].CollectionEffects = {PetSkinEffect(EffectToApply(allyBoost, 7), 3),
                                                  PetSkinEffect(EffectToApply(allyBoost, 9), 20)};
        config.Skins["Cat"].DefaultSkin = catBase;
        config.GlobalCollectionEffect = global;
        // The key is the number of unlocked skins and the value the total of stacks from there on,
        // not an addition to the entry before.
        config.EffectCountPerUnlocked.Add(3, 1.0f);
        config.EffectCountPerUnlocked.Add(4, 2.5f);
        globalConfig = &world.Records().Add(config);
        world.Build();
        // The handlers shorten each message to a letter; for boosters they also keep which one it
        // was and with how many stacks.
        subscriptions.push_back(before.Subscribe([this](const auto&) { log.push_back({'B'}); }));
        subscriptions.push_back(after.Subscribe([this](const auto&) { log.push_back({'E'}); }));
        subscriptions.push_back(feature.Subscribe([this](const FeatureChangeEvent& e) {
            if (e.Feature == GameFeature::Pets) log.push_back({'F'});
        }));
        subscriptions.push_back(apply.Subscribe([this](const ApplyBoosterEffectEvent& e) {
            log.push_back({'A', e.BoosterEffectData, e.StackCount});
        }));
        subscriptions.push_back(remove.Subscribe([this](const RemoveBoosterEffectEvent& e) {
            log.push_back({'R', e.BoosterEffectData, e.StackCount});
        }));
    }
    static PetSkinConfig Skin(std::string petId, PetSkinRarity rarity, bool onStart,
                              std::vector<PetSkinEffect> steps) {
        PetSkinConfig skin;
        skin.PetId = std::move(petId);
        skin.Rarity = rarity;
        skin.AvailableOnStart = onStart;
        skin.LevelProgression = std::move(steps);
        return skin;
    }
    // Creates a module the way a new player would have it. The default state is assigned before
    // the defaults of the pets are created, since assigning it afterwards would overwrite them.
    // Pets already in a slot at this point count as equipped without a message.
    std::unique_ptr<PetSkinsModule> Module() {
        PetSkinsModuleServices services;
        services.Definitions = &world.Scope().Root().Resolve<IDefinitionsProvider>();
        services.Equipment = &world.Equipment();
        services.ApplyEffect = &apply;
        services.RemoveEffect = &remove;
        services.BeforeStat = &before;
        services.AfterStat = &after;
        services.FeatureChanged = &feature;
        services.EquipmentChanges = &equipmentChanged;
        auto module = std::make_unique<PetSkinsModule>(services);
        module->State() = *PetSkinsModuleStateBuilder::MakeDefaultState(services.Definitions);
        for (const PetConfig* pet : {bear, cat}) module->TryCreateDefaultStateForPet(*pet);
        return module;
    }
    // Puts a level 1 copy of the pet into the slot, replacing what was there. The fixture's
    // equipmentChanged broker is not told, so a module that already exists learns of it only when
    // the test publishes the change.
    void Equip(EquipType slot, const PetConfig& pet) {
        world.Equipment().PutInSlot(
            slot, UnStackableGameResourceItem(
                      engine::Guid::NewGuid(),
                      std::make_shared<PetInventoryData>(pet.Id(), 1, engine::DateTime(), false)));
    }
    // Overwrites or creates the record of a skin directly. No tokens are spent, nothing is logged
    // and the worn skin stays as it is, so a test can start from any level.
    void SetRecord(PetSkinsModule& skins, const PetSkinConfig& skin, int level, int tokens) {
        skins.State().PetSkinCollection[skin.PetId].SkinsState[skin.Id()] = PetSkinState{level, tokens};
    }
    // Returns the wrapper by value, and the skin has to be among the registered ones. Tests ask
    // for a new wrapper after a change instead of reading an old one.
    PetSkinWrapper Wrapper(PetSkinsModule& skins, const PetSkinConfig& skin) {
        return *skins.GetSkinWrapper(skin.Id());
    }

    equipment_test::EquipmentWorld world;
    engine::MessageBroker<ApplyBoosterEffectEvent> apply;
    engine::MessageBroker<RemoveBoosterEffectEvent> remove;
    engine::MessageBroker<BeforeStatChanged> before;
    engine::MessageBroker<AfterStatChanged> after;
    engine::MessageBroker<FeatureChangeEvent> feature;
    engine::MessageBroker<EquipmentChanged> equipmentChanged;
    const SkinTestBooster* boost = nullptr;
    const SkinTestBooster* enemyBoost = nullptr;
    const SkinTestBooster* allyBoost = nullptr;
    const SkinTestGlobalBooster* global = nullptr;
    const PetConfig* bear = nullptr;
    const PetConfig* cat = nullptr;
    const PetSkinConfig* bearBase = nullptr;
    const PetSkinConfig* bearEpic = nullptr;
    const PetSkinConfig* bearLegendary = nullptr;
    const PetSkinConfig* catBase = nullptr;
    const PetsSkinsGlobalConfig* globalConfig = nullptr;
    std::vector<Published> log;
    // Last member, hence destroyed first, before the log its handlers write to.
    std::vector<engine::Subscription> subscriptions;
};

TEST_F(PetSkinsModuleRulesTests, ANewPlayerHoldsATokenOfTheStartSkinsAndWearsEachDefaultSkinAtLevelOne) {
    auto skins = Module();
    PetSkinState record;
    ASSERT_TRUE(skins->TryGetPetSkinState("Bear", "BearEpic", record));
    // The epic skin is the one marked as available on start. Its single token leaves it locked,
    // while the legendary skin has no record at all.
    EXPECT_EQ(record.Level, 0);
    EXPECT_EQ(record.TokenCount, 1);
    EXPECT_FALSE(skins->TryGetPetSkinState("Bear", "BearLegendary", record));
    for (const PetSkinConfig* skin : {bearBase, catBase}) {
        SCOPED_TRACE(skin->Id());
        const PetSkinWrapper worn = skins->GetSelectedSkin(skin->PetId);
        EXPECT_EQ(worn.Config, skin);
        EXPECT_EQ(worn.Lvl, 1);
        EXPECT_TRUE(worn.Selected);
    }
    // The skins of a pet come in definition order; a second start changes nothing.
    std::vector<std::string> ids;
    for (const PetSkinWrapper& skin : skins->GetSkinsDataFor("Bear")) ids.push_back(skin.Config->Id());
    EXPECT_EQ(ids, (std::vector<std::string>{"BearBase", "BearEpic", "BearLegendary"}));
    // Clears the change mark left by the setup, so that IsChanged below speaks only for the second
    // call.
    skins->State().AcceptChanges();
    EXPECT_FALSE(skins->TryCreateDefaultStateForPet(*bear));
    EXPECT_FALSE(skins->State().IsChanged());
    // A default skin whose record fell to level 0 (tokens only) is raised back and worn again.
    SetRecord(*skins, *bearBase, 0, 0);
    skins->State().PetSkinCollection["Bear"].SelectedSkin = "BearEpic";
    EXPECT_TRUE(skins->TryCreateDefaultStateForPet(*bear));
    EXPECT_EQ(skins->GetSelectedSkin("Bear").Config, bearBase);
    EXPECT_EQ(skins->GetSelectedSkin("Bear").Lvl, 1);
}

TEST_F(PetSkinsModuleRulesTests, UpgradesSpendTheStepsTokensUpToTheLastLevel) {
    struct Case {
        const char* name;
        // A pointer to a member and not to a skin, so the table names a field of the fixture and
        // the loop reads it through this.
        const PetSkinConfig* PetSkinsModuleRulesTests::*skin;
        int level, tokens;
        bool upgraded;
        int levelAfter, tokensAfter, nextCost;
    } cases[] = {
        {"a base skin costs nothing", &PetSkinsModuleRulesTests::bearBase, 0, 0, true, 1, 0, 0},
        {"a base skin has one level", &PetSkinsModuleRulesTests::bearBase, 1, 9, false, 1, 9, 0},
        {"the first step's tokens unlock", &PetSkinsModuleRulesTests::bearEpic, 0, 2, true, 1, 0, 3},
        {"spare tokens are kept", &PetSkinsModuleRulesTests::bearEpic, 2, 10, true, 3, 6, 5},
        {"too few tokens", &PetSkinsModuleRulesTests::bearEpic, 1, 2, false, 1, 2, 3},
        {"the last level", &PetSkinsModuleRulesTests::bearEpic, 5, 40, false, 5, 40, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new module for each case keeps the levels and tokens of one case out of the next.
        auto skins = Module();
        const PetSkinConfig& skin = *(this->*c.skin);
        SetRecord(*skins, skin, c.level, c.tokens);
        // Comes after SetRecord, so that the last check of the loop sees only what the upgrade
        // changed. A refused upgrade must leave the state unmarked.
        skins->State().AcceptChanges();
        EXPECT_EQ(skins->TryUpgradeSkin(Wrapper(*skins, skin)), c.upgraded);
        const PetSkinWrapper upgraded = Wrapper(*skins, skin);
        EXPECT_EQ(upgraded.Lvl, c.levelAfter);
        EXPECT_EQ(upgraded.TokenCount, c.tokensAfter);
        EXPECT_EQ(upgraded.TokenCountToNextLvl(), c.nextCost);
        EXPECT_EQ(skins->State().IsChanged(), c.upgraded);
    }
}

TEST_F(PetSkinsModuleRulesTests, TheInventoryBadgeFollowsWhetherAnySkinCanBeUpgraded) {
    auto skins = Module();
    EXPECT_FALSE(skins->CanUpgradeAnySkin()) << "one token of the start skin is not its first step";
    EXPECT_FALSE(skins->CanUpgradePetSkin("Bear"));
    int changes = 0;
    auto subscription = skins->OnStateChanged.Subscribe([&] { ++changes; });
    std::optional<RewardWrapper> compensation;
    // The second token completes the first step's cost of 2. This is one state change, and the
    // upgrade below is the other.
    ASSERT_TRUE(skins->AddSkinCopy("BearEpic", "test", compensation, 1));
    EXPECT_TRUE(skins->CanUpgradeAnySkin());
    EXPECT_TRUE(skins->CanUpgradePetSkin("Bear"));
    EXPECT_FALSE(skins->CanUpgradePetSkin("Cat"));
    EXPECT_EQ(changes, 1);
    ASSERT_TRUE(skins->TryUpgradeSkin(Wrapper(*skins, *bearEpic)));
    // The upgrade used up both tokens and the next step costs 3. The base skins are already at
    // their single level.
    EXPECT_FALSE(skins->CanUpgradeAnySkin());
    EXPECT_EQ(changes, 2);
}

TEST_F(PetSkinsModuleRulesTests, TheGlobalBonusTakesTheLargestThresholdReached) {
    auto skins = Module();  // two unlocked default skins
    EXPECT_EQ(skins->GetUnlockedSkinsCount(), 2);
    // The offset is added to the two unlocked skins: -2 gives none, 1 gives three and so 1 stack,
    // 2 gives four and so 2.5 stacks. An offset of 9 gives eleven and stays at the last threshold.
    const struct {
        int offset;
        float stacks;
    } cases[] = {{-2, 0}, {0, 0}, {1, 1}, {2, 2.5f}, {9, 2.5f}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(skins->GetGlobalBonusAppliedStacks(c.offset), c.stacks) << c.offset;
    EXPECT_EQ(skins->GetGlobalBonusAppliedString(), "0%");
    // A record of a skin no longer defined is kept, counts nothing and is warned of once.
    skins->State().PetSkinCollection["Bear"].SkinsState["BearGone"] = PetSkinState{5, 0};
    int warnings = 0;
    const engine::Log::SubscriptionId listener =
        engine::Log::Subscribe([&warnings](std::string_view message, std::string_view, engine::LogType type) {
            // Counts just the warnings that name the undefined skin, so unrelated log output does
            // not matter.
            if (type == engine::LogType::Warning && message.find("BearGone") != std::string_view::npos)
                ++warnings;
        });
    EXPECT_EQ(skins->GetUnlockedSkinsCount(), 2);
    // The one star is the base skin's level 1. The undefined skin's level 5 is left out, and the
    // epic skin is still at level 0.
    EXPECT_EQ(skins->GetStarsInSkinCollection("Bear"), 1);
    EXPECT_EQ(skins->GetUnlockedSkinsCount(), 2);
    // The listener writes to a local variable, so it has to be gone before the test ends.
    engine::Log::Unsubscribe(listener);
    EXPECT_EQ(warnings, 1);
    EXPECT_TRUE(skins->State().PetSkinCollection["Bear"].SkinsState.contains("BearGone"));

    // The third unlock reaches 1 stack; the fourth adds what the step adds, truncated: 2.5 - 1 gives 1.
    SetRecord(*skins, *bearEpic, 0, 2);
    SetRecord(*skins, *bearLegendary, 0, 1);
    ASSERT_TRUE(skins->TryUpgradeSkin(Wrapper(*skins, *bearEpic)));
    ASSERT_TRUE(skins->TryUpgradeSkin(Wrapper(*skins, *bearLegendary)));
    // The feature change follows after the frame is closed. The steps of the two skins are not
    // applied, since the bear is not equipped.
    EXPECT_EQ(log, (std::vector<Published>{
                       {'B'}, {'A', global, 1}, {'E'}, {'F'}, {'B'}, {'A', global, 1}, {'E'}, {'F'}}));
    EXPECT_EQ(skins->GetGlobalBonusAppliedString(), "2.5%");
    std::vector<BoosterEffectInfo> effects;
    skins->AddEffectsForPlayer(effects);
    ASSERT_EQ(effects.size(), 1u) << "no pet is equipped";
    EXPECT_EQ(effects[0].Booster, global);
    EXPECT_FLOAT_EQ(effects[0].StackCount, 2.5f) << "a battle applies the whole threshold";
}

TEST_F(PetSkinsModuleRulesTests, WearingOrUpgradingASkinOfAnUnequippedPetPublishesNoBooster) {
    auto skins = Module();
    // Three tokens pay for exactly the step from level 1 to 2.
    SetRecord(*skins, *bearEpic, 1, 3);
    EXPECT_FALSE(skins->TryEquip(Wrapper(*skins, *bearLegendary))) << "a skin not unlocked";
    ASSERT_TRUE(skins->TryEquip(Wrapper(*skins, *bearEpic)));
    EXPECT_EQ(skins->State().PetSkinCollection["Bear"].SelectedSkin, "BearEpic");
    EXPECT_TRUE(log.empty());
    ASSERT_TRUE(skins->TryUpgradeSkin(Wrapper(*skins, *bearEpic)));
    // The epic skin was unlocked before, so the number of unlocked skins and with it the global
    // bonus stay the same. The new step is not applied because the bear is in no slot.
    EXPECT_EQ(log, (std::vector<Published>{{'F'}}));
}

TEST_F(PetSkinsModuleRulesTests, AnEquippedPetTradesItsSkinsEffectsAndGainsEachNewStep) {
    // Equipped before the module exists, so the module counts the bear from its start and no
    // equipment message is needed.
    Equip(EquipType::Pet, *bear);
    auto skins = Module();
    EXPECT_TRUE(skins->IsEquippedPetById("Bear"));
    SetRecord(*skins, *bearEpic, 2, 4);
    ASSERT_TRUE(skins->TryEquip(Wrapper(*skins, *bearEpic)));
    EXPECT_EQ(log, (std::vector<Published>{{'B'}, {'A', boost, 1}, {'A', boost, 2}, {'E'}}))
        << "the base skin has no steps to remove";
    log.clear();
    ASSERT_TRUE(skins->TryUpgradeSkin(Wrapper(*skins, *bearEpic)));
    // Only the step just reached is applied; steps 1 and 2 are in force since the skin was put on.
    EXPECT_EQ(log, (std::vector<Published>{{'B'}, {'A', boost, 3}, {'E'}, {'F'}}));
    log.clear();
    ASSERT_TRUE(skins->TryEquip(Wrapper(*skins, *bearBase)));
    // The step gained by the upgrade is taken back as well, so the removals match what was
    // applied. All of them share one frame.
    EXPECT_EQ(log, (std::vector<Published>{{'B'}, {'R', boost, 1}, {'R', boost, 2}, {'R', boost, 3}, {'E'}}));
}

TEST_F(PetSkinsModuleRulesTests, EquipmentChangesAddAndWithdrawTheWornSkinsEffects) {
    auto skins = Module();
    SetRecord(*skins, *bearEpic, 2, 0);
    // The bear is in no slot yet, so this publishes nothing. The log is not cleared afterwards,
    // and the comparison below would show it.
    ASSERT_TRUE(skins->TryEquip(Wrapper(*skins, *bearEpic)));
    Equip(EquipType::Pet2, *bear);
    equipmentChanged.Publish({});
    EXPECT_EQ(log, (std::vector<Published>{{'B'}, {'A', boost, 1}, {'A', boost, 2}, {'E'}}));
    EXPECT_TRUE(skins->IsEquippedPetById("Bear"));
    log.clear();
    // The empty slot is found only through the message that follows. The module then withdraws the
    // steps it applied before.
    world.Equipment().PutInSlot(EquipType::Pet2, std::nullopt);
    equipmentChanged.Publish({});
    EXPECT_EQ(log, (std::vector<Published>{{'B'}, {'R', boost, 1}, {'R', boost, 2}, {'E'}}));
    EXPECT_FALSE(skins->IsEquippedPetById("Bear"));
}

TEST_F(PetSkinsModuleRulesTests, BattlesGetEachEquippedPetsStepsAndItsUnitsBonuses) {
    Equip(EquipType::Pet, *cat);  // wears a base skin: no steps
    Equip(EquipType::Pet2, *bear);
    auto skins = Module();
    // Level 2 is chosen so that the legendary skin and the base skin together give the 3 stars the
    // collection bonus needs. It also makes three unlocked skins, which brings the global bonus
    // for the player.
    SetRecord(*skins, *bearLegendary, 2, 0);
    ASSERT_TRUE(skins->TryEquip(Wrapper(*skins, *bearLegendary)));
    std::vector<BoosterEffectInfo> player, enemies, bearUnit, catUnit;
    skins->AddEffectsForPlayer(player);
    skins->AddEffectsForEnemyByTag(enemies, EnemyTag{});
    skins->AddEffectsForAlly(bearUnit, EquipType::Pet2);
    skins->AddEffectsForAlly(catUnit, EquipType::Pet);
    ASSERT_EQ(player.size(), 1u);
    EXPECT_EQ(player[0].Booster, global) << "the enemy steps do not go to the player";
    // The two entries are the steps of levels 1 and 2, each with its own stacks.
    ASSERT_EQ(enemies.size(), 2u);
    EXPECT_EQ(enemies[1].Booster, enemyBoost);
    EXPECT_FLOAT_EQ(enemies[1].StackCount, 2);
    // The bear's unit: its legendary bonus, then the collection bonus of 3 stars (1 + 2), not that of 20.
    ASSERT_EQ(bearUnit.size(), 2u);
    EXPECT_FLOAT_EQ(bearUnit[0].StackCount, 4);
    EXPECT_FLOAT_EQ(bearUnit[1].StackCount, 7);
    // The cat's collection has no effects and its base skin no bonus.
    EXPECT_TRUE(catUnit.empty());
}

// A side mode's set (a trial) may hold another pet in a slot than the one the module counts as
// equipped: the unit's bonuses are those of the pet the slot holds now.
TEST_F(PetSkinsModuleRulesTests, AUnitGetsTheBonusesOfThePetItsSlotHoldsNow) {
    Equip(EquipType::Pet, *cat);
    auto skins = Module();
    // With the base skin this makes 3 + 1 = 4 stars, past the threshold of 3 and short of 20. The
    // legendary bonus is still 4 stacks, as at level 2, so it does not grow with the level.
    SetRecord(*skins, *bearLegendary, 3, 0);
    skins->State().PetSkinCollection["Bear"].SelectedSkin = "BearLegendary";
    // The bear takes the cat's place in the same slot, so the module's own list of equipped pets
    // and the slot now disagree.
    Equip(EquipType::Pet, *bear);  // no equipment change is published for the side set
    std::vector<BoosterEffectInfo> unit;
    skins->AddEffectsForAlly(unit, EquipType::Pet);
    ASSERT_EQ(unit.size(), 2u);
    EXPECT_EQ(unit[0].Booster, allyBoost);
    EXPECT_FLOAT_EQ(unit[0].StackCount, 4) << "the bear's legendary bonus";
    EXPECT_FLOAT_EQ(unit[1].StackCount, 7) << "the bear's collection bonus of 3 stars";
    EXPECT_TRUE(skins->IsEquippedPetById("Cat")) << "the meta's own equipped pets are unchanged";
}

TEST_F(PetSkinsModuleRulesTests, ASkinOfAnUnknownPetOrAPetWithoutCollectionFailsTheStartNamingTheField) {
    IDefinitionsProvider& definitions = world.Scope().Root().Resolve<IDefinitionsProvider>();
    PetSkinConfig stray = Skin("Wolf", PetSkinRarity::Base, false, {});
    // The config is not registered in the world, so it gets its name by hand; the error message is
    // expected to contain it.
    stray.SetAssetName("WolfBase");
    // A try block is used instead of EXPECT_THROW because the text of the error is checked too. If
    // nothing is thrown, the failure is recorded and the remaining cases still run.
    try {
        stray.LinkReferences(definitions);
        ADD_FAILURE() << "a skin of an unknown pet was accepted";
    } catch (const engine::InvalidOperationException& e) {
        EXPECT_NE(std::string(e.what()).find("WolfBase: the field PetId names \"Wolf\""), std::string::npos)
            << e.what();
    }
    // The pet is known here, so the refusal comes from the two steps.
    PetSkinConfig short_ = Skin("Bear", PetSkinRarity::Epic, false, Steps(boost, {1, 2}));
    EXPECT_THROW(short_.LinkReferences(definitions), engine::InvalidOperationException);
    PetsSkinsGlobalConfig noCat;
    noCat.Skins["Bear"].DefaultSkin = bearBase;
    try {
        noCat.LinkReferences(definitions);
        ADD_FAILURE() << "a pet without a collection was accepted";
    } catch (const engine::InvalidOperationException& e) {
        EXPECT_NE(std::string(e.what()).find("no collection for the pet \"Cat\""), std::string::npos)
            << e.what();
    }
    PetsSkinsGlobalConfig wrongPet;
    // The cat's skin is a valid default for the cat but not for the bear. Both pets have a
    // collection, so the mismatch is the one thing left to refuse.
    wrongPet.Skins["Bear"].DefaultSkin = catBase;
    wrongPet.Skins["Cat"].DefaultSkin = catBase;
    EXPECT_THROW(wrongPet.LinkReferences(definitions), engine::InvalidOperationException);
}

}  // namespace
}  // namespace game
