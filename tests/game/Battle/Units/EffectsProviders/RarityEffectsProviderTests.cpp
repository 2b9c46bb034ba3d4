/*
 * Follows effects tied to the rarity of equipped parts to the side that receives them.
 * RarityEffectsProvider reads the equipment and definitions and splits the effects between player,
 * enemies and allies, while UnitEffectsProvidedByPlayer picks the allies' share out of what player
 * providers hand over. A further test starts a player with injected providers and checks what it
 * holds after a second initialisation. The last one takes a single effect to JSON and back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/serialization/Json.h"
#include "game/Battle/Player/PlayerBoosterEffectsHolder.h"
#include "game/Battle/Units/EffectsProviders/RarityEffectsProvider.h"
#include "game/Battle/Units/EffectsProviders/UnitEffectsProvidedByPlayer.h"
#include "game/Battle/Units/Serialization/RarityEffectConverter.h"
#include "game/Data/Idle/Parts/PartDataConfig.h"
#include "game/Data/Weapons/BaseWeaponCharacteristics.h"
#include "tests/game/Battle/Units/Support/TestBoosters.h"

using namespace game;
using namespace units_test;

namespace {

// Marks its effect for the enemies' side: the provider leaves it out of the player's list and
// hands it to enemies.
class EnemySideData final : public FakeBoosterData {
public:
    bool IsForEnemies() const override { return true; }
};

// Marks its effect for a summoned ally through a second base. It shows in the ally's list and in
// the slot display, but not in what the player receives.
class AllyData final : public FakeBoosterData, public IEffectForSummonedAlly {
public:
    bool IsForSummonedAlly() const override { return true; }
};

// Keeps the address of `data`, so pass a registered definition and not a temporary.
EffectToApply Effect(const BoosterEffectData& data, int stacks) {
    EffectToApply effect;
    effect.Effect = &data;
    effect.Stacks = stacks;
    return effect;
}

struct RarityEffectsProviderTests : testing::Test {
    RarityEffectsProviderTests() {
        RegisterFakeTypes();
        permanent = &context.Definitions().Add<FakeBoosterData>("Permanent");
        common = &context.Definitions().Add<FakeBoosterData>("Common");
        rare = &context.Definitions().Add<FakeBoosterData>("Rare");
        epic = &context.Definitions().Add<FakeBoosterData>("Epic");
        forEnemies = &context.Definitions().Add<EnemySideData>("ForEnemies");
        forAlly = &context.Definitions().Add<AllyData>("ForAlly");
        auto& weapon = context.Definitions().Add<BaseWeaponCharacteristics>("GunWeapon");
        // One effect for the player and one for the enemies, so a single weapon shows the split
        // between the sides.
        weapon.PermanentBoosters = {Effect(*permanent, 1), Effect(*forEnemies, 4)};
        auto& part = context.Definitions().Add<WeaponPartDataConfig>("Gun");
        // The way from an equipped part to its permanent boosters: the part's definition id "Gun"
        // leads to this config, and the config to the weapon.
        part.Weapon = &weapon;
        uncommonEffects = {Effect(*common, 2), Effect(*forAlly, 3)};
        rareEffects = {Effect(*rare, 5)};
        epicEffects = {Effect(*epic, 6)};
        // The table takes the addresses of the lists, which is why they are fields and not locals
        // of this constructor. A part gets the lists of its own grade and of those below it: Rare
        // gives common 2, forAlly 3 and rare 5, but not epic 6.
        rarity = RarityData(&uncommonEffects, &rareEffects, &epicEffects, nullptr, nullptr);
    }
    // A part of `grade` with the rarity table in `slot`.
    void Equip(EquipType slot, PartType type, RarityType grade, std::string defId) {
        context.Equip(slot, type, {}, std::move(defId));
        // The equipment hands out its parts as const, so the cast is needed to set the grade on
        // the very part it holds. The dynamic_cast gives null for a part of another class, so the
        // slot must hold a PartInventoryData.
        auto* part = const_cast<PartInventoryData*>(
            dynamic_cast<const PartInventoryData*>(context.Equipment().PartIn(slot)));
        part->SetRarityGrade(grade);
        part->SetRarityEffects(rarity);
    }
    RarityEffectsProvider Provider() {
        return RarityEffectsProvider(context.Equipment(), context.Definitions());
    }

    UnitsTestContext context;
    const BoosterEffectData* permanent = nullptr;
    const BoosterEffectData* common = nullptr;
    const BoosterEffectData* rare = nullptr;
    const BoosterEffectData* epic = nullptr;
    const BoosterEffectData* forEnemies = nullptr;
    const BoosterEffectData* forAlly = nullptr;
    std::vector<EffectToApply> uncommonEffects, rareEffects, epicEffects;
    RarityData rarity;
};

}  // namespace

TEST_F(RarityEffectsProviderTests,
       EachSideTakesItsEffectsOfEveryUnlockedRarityAndTheWeaponsPermanentBoosters) {
    Equip(EquipType::MainWeapon, PartType::Weapon, RarityType::Rare, "Gun");
    Equip(EquipType::Pet, PartType::Gadget, RarityType::Common, "Collar");
    RarityEffectsProvider provider = Provider();

    std::vector<BoosterEffectInfo> player;
    // Permanent boosters come first, then the grades from the lowest up. Epic stays out because it
    // lies above the weapon's grade.
    provider.AddEffectsForPlayer(player);
    // The pet part's grade 0 gives nothing; the ally's effect never reaches the player.
    EXPECT_EQ(player, (std::vector<BoosterEffectInfo>{{permanent, 1, EquipType::MainWeapon},
                                                      {common, 2, EquipType::MainWeapon},
                                                      {rare, 5, EquipType::MainWeapon}}));
    std::vector<BoosterEffectInfo> enemies;
    // Effects for enemies lose their slot: the source is the main weapon, yet the entry says None.
    provider.AddEffectsForEnemyByTag(enemies, EnemyTag::Boss);
    EXPECT_EQ(enemies, (std::vector<BoosterEffectInfo>{{forEnemies, 4, EquipType::None}}));

    std::vector<BoosterEffectInfo> ally;
    // An ally gets the effects of the part in its own slot. The second weapon's slot is empty and
    // adds nothing, so the list can be reused for the next call.
    provider.AddEffectsForAlly(ally, EquipType::SecondWeapon);
    EXPECT_TRUE(ally.empty());
    provider.AddEffectsForAlly(ally, EquipType::MainWeapon);
    EXPECT_EQ(ally, (std::vector<BoosterEffectInfo>{{forAlly, 3, EquipType::MainWeapon}}));
}

TEST_F(RarityEffectsProviderTests, TheSlotDisplayReadsOnePartWithItsAllyEffectsAndNeverAPetSlot) {
    Equip(EquipType::Gadget1, PartType::Gadget, RarityType::Uncommon, "Radio");
    Equip(EquipType::Pet, PartType::Gadget, RarityType::Epic, "Collar");
    RarityEffectsProvider provider = Provider();
    // Uncommon unlocks one list of two effects. Unlike the gathering for the player, the display
    // keeps the ally's effect.
    const auto gadget = provider.GetEffectsForPlayerBySlot(EquipType::Gadget1);
    ASSERT_EQ(gadget.size(), 2u);
    EXPECT_EQ(gadget[0].first.Effect.Get(), common);
    EXPECT_EQ(gadget[1].first.Effect.Get(), forAlly);
    EXPECT_EQ(gadget[1].second, EquipType::Gadget1);
    // Two different reasons for an empty result: the pet slot holds an Epic part but is not
    // displayed, while Gadget2 holds no part.
    EXPECT_TRUE(provider.GetEffectsForPlayerBySlot(EquipType::Pet).empty());
    EXPECT_TRUE(provider.GetEffectsForPlayerBySlot(EquipType::Gadget2).empty());
    // The gathering for the player reads the pet slot all the same.
    std::vector<BoosterEffectInfo> player;
    provider.AddEffectsForPlayer(player);
    // One from the radio (common) and three from the collar (common, rare, epic); the ally's
    // effect is dropped from both.
    EXPECT_EQ(player.size(), 4u);
}

namespace {

// Hands out a fixed list.
class FixedPlayerProvider final : public IPlayerEffectsProvider {
public:
    // Lets a provider be registered while empty and get its list later through the public field.
    FixedPlayerProvider() = default;
    explicit FixedPlayerProvider(std::vector<BoosterEffectInfo> list) : effects(std::move(list)) {}
    // Appends and does not clear, because several providers fill the same list in turn.
    void AddEffectsForPlayer(std::vector<BoosterEffectInfo>& results) override {
        results.insert(results.end(), effects.begin(), effects.end());
    }
    std::vector<BoosterEffectInfo> effects;
};

}  // namespace

TEST_F(RarityEffectsProviderTests, AlliesGetThePlayersAllyEffectsOfTheirSlotWithWholeStacksAndNoSlot) {
    FixedPlayerProvider provider({{forAlly, 2.7f, EquipType::Gadget2},
                                  {common, 1, EquipType::Gadget2},
                                  {forAlly, 1, EquipType::Gadget3}});
    // Of the three effects one is left for Gadget2: `common` is not for allies, and the last entry
    // belongs to Gadget3.
    UnitEffectsProvidedByPlayer effects({&provider});
    EXPECT_TRUE(effects.HasEffects(EquipType::Gadget2));
    EXPECT_FALSE(effects.HasEffects(EquipType::MainWeapon));
    // A slot without effects gives no list at all, which differs from an empty list.
    EXPECT_EQ(effects.GetEffectForUnit(EquipType::MainWeapon), std::nullopt);
    // The 2.7 stacks are cut to 2, not rounded to 3, and the source slot is replaced by None.
    EXPECT_EQ(effects.GetEffectForUnit(EquipType::Gadget2),
              (std::vector<BoosterEffectInfo>{{forAlly, 2, EquipType::None}}));
}

TEST(PlayerEffectsProvidersTests, ThePlayerStartsTheBattleWithTheProvidersEffectsInPlaceOfTheOldSlotEffects) {
    FixedPlayerProvider first;
    FixedPlayerProvider second;
    // Before the context: its effects still write to the log when it ends.
    EffectLog log;
    UnitsTestContext context([&](engine::ContainerBuilder& builder) {
        // The container is given the instance itself, so the lists filled in after the context is
        // built still reach the player.
        builder.RegisterInstance(first).As<IPlayerEffectsProvider>();
        builder.RegisterInstance(second).As<IPlayerEffectsProvider>();
    });
    RegisterFakeTypes();
    // The expected list relies on this rule: adding Rare twice leaves two held effects and not one
    // with more stacks.
    AddFakeKind(context, HeldEffectRule::New, log);
    const auto& common = context.Definitions().Add<FakeBoosterData>("Common");
    const auto& rare = context.Definitions().Add<FakeBoosterData>("Rare");
    const auto& old = context.Definitions().Add<FakeBoosterData>("Old");
    const auto& forAlly = context.Definitions().Add<AllyData>("ForAlly");
    first.effects = {{&common, 2, EquipType::Gadget1}, {&forAlly, 1, EquipType::Gadget1}};
    second.effects = {{&rare, 1, EquipType::None}};
    PlayerCore& player = context.SpawnPlayer();
    // At this point the player holds Common from Gadget1 and Rare without a slot, both from the
    // spawn. Init then removes Common and Old, keeps the slotless Rare, and adds Common and Rare
    // again, which gives Rare, Common, Rare.
    player.AddEffect(&old, 1, EquipType::Gadget4);
    player.Init();
    std::vector<std::string> held;
    // The slot is written as its number: 5 is Gadget1 and -1 is None.
    for (const auto& effect : player.PlayerBoosterEffectsHolder().Effects())
        held.push_back(effect->Data().Id() + "@" + std::to_string(static_cast<int>(effect->SourceSlot())));
    // Both inits add the providers' effects; the second takes back the slot effects, the old one too.
    EXPECT_EQ(held, (std::vector<std::string>{"Rare@-1", "Common@5", "Rare@-1"}));
}

TEST(RarityEffectConverterTests, AnEffectIsWrittenStacksFirstAndReadBackToTheSameDefinition) {
    UnitsTestContext context;
    RegisterFakeTypes();
    const auto& frost = context.Definitions().Add<FakeBoosterData>("Frost");
    const std::string json = RarityEffectConverter::Write(Effect(frost, 3));
    // The whole text is compared, so the order of the keys and the lack of spaces count too.
    EXPECT_EQ(json, R"({"Stacks":3,"Effect":"Frost"})");
    const engine::JsonDocument document = engine::JsonDocument::Parse(json, "effect");
    const auto read = RarityEffectConverter::Read(document.Root(), context.Definitions());
    ASSERT_TRUE(read.has_value());
    // The JSON holds just the id; reading resolves it through the definitions, so the result
    // points to the registered object and not to a copy.
    EXPECT_EQ(read->Effect.Get(), &frost);
    EXPECT_EQ(read->Stacks, 3);

    // A missing effect is written as JSON null and read back as an empty optional, so its absence
    // survives the round trip.
    EXPECT_EQ(RarityEffectConverter::Write(std::nullopt), "null");
    const engine::JsonDocument null = engine::JsonDocument::Parse("null", "effect");
    EXPECT_EQ(RarityEffectConverter::Read(null.Root(), context.Definitions()), std::nullopt);
    const engine::JsonDocument unknown =
        engine::JsonDocument::Parse(R"({"Stacks":1,"Effect":"Nope"})", "effect");
    // An unknown id throws and does not read as an empty optional, which keeps a broken reference
    // apart from a missing effect.
    EXPECT_THROW(RarityEffectConverter::Read(unknown.Root(), context.Definitions()),
                 engine::KeyNotFoundException);
}
