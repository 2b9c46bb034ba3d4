/*
 * Times the heavier equipment work: the energy check, collecting the effects for a battle's start,
 * loading a saved wallet and opening loot boxes. The first two fill a units context with FullSet,
 * a player whose every slot carries boosters. The last two use an EquipmentWorld that AddCatalog
 * supplies with part groups, which has to happen before Build. Seeds and inputs are fixed, and
 * state that would pile up between rounds is cleared, so iterations stay comparable.
 */
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/random/Random.h"
#include "game/Battle/Player/EquipmentEnergy.h"
#include "game/Battle/Player/PlayerBoosterEffectsHolder.h"
#include "game/Battle/Player/PlayerCore.h"
#include "game/Battle/Units/EffectsProviders/RarityEffectsProvider.h"
#include "game/Core/App/Analytics/LazyAnalytics.h"
#include "game/Core/App/Meta/Serialization/JsonStatesSerializer.h"
#include "game/Data/Booster/ModifyingParameters/ParamModificatorBoosterData.h"
#include "game/Data/Idle/Chests/IdleChestRewardsData.h"
#include "game/Data/Idle/Collectables/CollectableSetConfig.h"
#include "game/Data/Idle/Parts/PartDataConfig.h"
#include "game/Data/Idle/Parts/PartInventoryData.h"
#include "game/Data/LootBox/WaveLootBoxConfig.h"
#include "game/Data/Weapons/BaseWeaponCharacteristics.h"
#include "game/Progress/Equipment/Collectables/CollectablesModule.h"
#include "game/Progress/Equipment/LootBox/LootBoxModule.h"
#include "game/Progress/Equipment/Parts/PartsModule.h"
#include "game/Progress/GameResources/GameResourcesModule.h"
#include "game/Progress/GameResources/GameResourcesState.h"
#include "game/Progress/GameResources/UnSeenResourcesModule.h"
#include "tests/game/Battle/Units/Support/UnitsTestContext.h"
#include "tests/game/Core/App/Meta/Support/MetaFakes.h"
#include "tests/game/Progress/Equipment/Support/EquipmentWorld.h"
#include "tests/support/AllocationCounter.h"

namespace equipment_bench {

using namespace game;

// The contexts log nothing while measured.
struct Quiet {
    // The switch is global, not tied to a context. Each benchmark declares its Quiet first, so
    // that it is destroyed last and the teardown of the contexts is silent too.
    Quiet() { engine::Log::SetConsoleEnabled(false); }
    // Turns the console on whatever it was before, so two of these must not overlap: the first to
    // go would end the silence for both.
    ~Quiet() { engine::Log::SetConsoleEnabled(true); }
};

// kAvgIterations divides the total by the number of iterations: 300 allocations over 100 rounds
// show as 3. Call it right after the loop, before other code can allocate.
void ReportAllocations(benchmark::State& state, const testing_support::AllocationCounter& allocations) {
    state.counters["allocs/op"] =
        benchmark::Counter(static_cast<double>(allocations.Count()), benchmark::Counter::kAvgIterations);
}

// Returns the booster stored in the definitions, so its address can be kept in an EffectToApply.
// With ownPartOnly the booster acts only on the part that it comes from.
ParamModificatorBoosterData& Booster(units_test::UnitsTestContext& context, const std::string& id,
                                     ParamType type, float value, bool ownPartOnly = false) {
    auto& data = context.Definitions().Add<ParamModificatorBoosterData>(id);
    data.parameterType = type;
    data.modificationType = ModificatorType::Abs;
    data.value = value;
    data._equipmentBoosterEffect.OnlyApplyToSource = ownPartOnly;
    return data;
}

// A full set: a chair, five weapons, five gadgets and a gamepad, every part Legendary with an energy
// saver and a damage booster per step; the weapons' weapon has two lasting boosters.
struct FullSet {
    // The order matters: boosters and weapon are defined first, then the parts are equipped,
    // raised to Legendary and at last the player is spawned, so that the player starts with the
    // finished set.
    explicit FullSet(units_test::UnitsTestContext& context) {
        auto& damage = Booster(context, "Booster_Damage", ParamType::Damage, 2);
        // The savers are negative amounts added to the energy a part uses, so they lower its need.
        // The second one does so only for its own part.
        auto& saver = Booster(context, "Booster_Saver", ParamType::NegativeEnergy, -0.5f);
        auto& ownSaver = Booster(context, "Booster_OwnSaver", ParamType::NegativeEnergy, -0.25f, true);
        auto& crit = Booster(context, "Booster_Crit", ParamType::CriticalHitChance, 1);
        auto& weapon = context.Definitions().Add<BaseWeaponCharacteristics>("Gun");
        weapon.PermanentBoosters = {EffectToApply(&damage, 1), EffectToApply(&crit, 2)};
        // The weapon parts below are equipped under this same name, which links them to the Gun
        // and its two boosters.
        context.Definitions().Add<WeaponPartDataConfig>("GunPart").Weapon = &weapon;
        effects = {EffectToApply(&saver, 1), EffectToApply(&ownSaver, 1), EffectToApply(&damage, 1)};
        // The chair supplies 200 energy. Before any savers the other parts need 5 * 6 for weapons,
        // 5 * 4 for gadgets and 3 for the gamepad, 53 in all, so the set is well within its limit.
        context.Equip(EquipType::PartBody, PartType::Body,
                      {{ParamType::MaxHealth, 100}, {ParamType::PositiveEnergy, 200}}, "Chair");
        const EquipType weapons[] = {EquipType::MainWeapon, EquipType::SecondWeapon, EquipType::SecondWeapon2,
                                     EquipType::SecondWeapon3, EquipType::SecondWeapon4};
        for (EquipType slot : weapons)
            context.Equip(slot, PartType::Weapon, {{ParamType::NegativeEnergy, 6}, {ParamType::Damage, 10}},
                          "GunPart");
        const EquipType gadgets[] = {EquipType::Gadget1, EquipType::Gadget2, EquipType::Gadget3,
                                     EquipType::Gadget4, EquipType::Gadget5};
        for (EquipType slot : gadgets)
            context.Equip(slot, PartType::Gadget, {{ParamType::NegativeEnergy, 4}}, "Lamp");
        context.Equip(EquipType::PartGamepad, PartType::Gamepad, {{ParamType::NegativeEnergy, 3}}, "Pad");
        // RarityData takes the address of effects, which is why that list is a member and is not
        // changed after this point. Four steps share its three entries, which makes 12 for each
        // part, and the fifth pointer stays null.
        const RarityData rarity(&effects, &effects, &effects, &effects, nullptr);
        // Raising comes after equipping, because Raise finds each part through its slot.
        for (EquipType slot : weapons) Raise(context, slot, rarity);
        for (EquipType slot : gadgets) Raise(context, slot, rarity);
        Raise(context, EquipType::PartBody, rarity);
        Raise(context, EquipType::PartGamepad, rarity);
        player = &context.SpawnPlayer(100);
        // The two conditions give four kinds of booster, five of each: 0 is the own-part saver
        // with no slot, 1 the general saver with no slot, and 2 and 3 are the same pair tied to
        // Gadget1.
        for (int i = 0; i < 20; ++i)
            player->PlayerBoosterEffectsHolder().AddEffect(i % 2 ? &saver : &ownSaver, nullptr, 1,
                                                           i % 4 < 2 ? EquipType::None : EquipType::Gadget1);
    }
    // The slot has to be filled, as the part is used without a null check. The cast is needed
    // because the equipment hands out its parts as const.
    static void Raise(units_test::UnitsTestContext& context, EquipType slot, const RarityData& rarity) {
        auto* part = const_cast<IPartInventoryData*>(context.Equipment().PartIn(slot));
        part->SetRarityGrade(RarityType::Legendary);
        part->SetRarityEffects(rarity);
    }

    std::vector<EffectToApply> effects;
    // Null until the constructor spawns the player. The context owns it, so the set must not be
    // used after the context is gone.
    PlayerCore* player = nullptr;
};

}  // namespace equipment_bench

using namespace equipment_bench;

// The energy check of the inventory screens: a new gadget into a full set of twelve Legendary parts
// with 20 energy boosters on the player.
static void BM_HasEnoughEnergyOfAFullSetWithTwentyEnergyBoosters(benchmark::State& state) {
    Quiet quiet;
    units_test::UnitsTestContext context;
    FullSet set(context);
    meta_test_support::FakeAnalyticsProvider analytics;
    EquipmentEnergy energy(context.Equipment(), context.Definitions(), analytics, context.Root());
    auto part = std::make_shared<PartInventoryData>("Lamp", PartType::Gadget, PartTier::Tier1, 1, "",
                                                    RarityType::Common, IPartInventoryData::RarityIdMap{},
                                                    engine::DateTime());
    // Gadget3 is already taken by a lamp that needs 4, so the check is about a replacement. By the
    // bare stats the need goes from 53 to 54, against the chair's 200.
    part->SetLevelStats({{ParamType::NegativeEnergy, 5}});
    for (auto _ : state)
        benchmark::DoNotOptimize(energy.HasEnoughEnergy(EquipType::Gadget3, part.get(), *set.player));
}
BENCHMARK(BM_HasEnoughEnergyOfAFullSetWithTwentyEnergyBoosters)->Unit(benchmark::kMicrosecond);

// What a battle's start asks of the equipment and the collectables for the player: the full set's
// rarity effects and weapon boosters and 25 collected pieces, into a list reserved beforehand.
static void BM_BattleStartEffectsOfAFullSetAndTwentyFivePieces(benchmark::State& state) {
    Quiet quiet;
    units_test::UnitsTestContext context;
    FullSet set(context);
    RarityEffectsProvider rarity(context.Equipment(), context.Definitions());

    // A second, separate world: the rarity effects come from the units context, the collectables
    // from this one. They meet only in the results list.
    equipment_test::EquipmentWorld world;
    auto& haste = world.Records().Add(ParamModificatorBoosterData{}, "Haste");
    CollectableSetConfig pieces;
    for (int i = 0; i < 25; ++i) {
        CollectableConfig piece;
        // The second argument cycles through 1, 2 and 3, so the pieces are not all alike.
        piece.Effect = EffectToApply(&haste, 1 + i % 3);
        pieces.Collectables.push_back(piece);
    }
    // The set is moved into the records when it is complete, and before Build, so the module can
    // find it by the name used below.
    world.Records().Add(std::move(pieces), "Set_Big");
    world.Build();
    auto& collectables = world.Resolve<CollectablesModule>();
    // One call unlocks one piece, so 25 calls complete the set.
    for (int i = 0; i < 25; ++i) collectables.UnlockNextCollectable("Set_Big", "bench", "bench");

    std::vector<BoosterEffectInfo> results;
    results.reserve(256);
    // A first fill outside the measurement. It gives the number for the "effects" counter and
    // takes any growth of the list, should 256 not be enough.
    rarity.AddEffectsForPlayer(results);
    collectables.AddEffectsForPlayer(results);
    state.counters["effects"] = static_cast<double>(results.size());
    testing_support::AllocationCounter allocations;
    for (auto _ : state) {
        // clear keeps the capacity, so refilling does not allocate for the list itself. Without it
        // the list would grow with every round.
        results.clear();
        rarity.AddEffectsForPlayer(results);
        collectables.AddEffectsForPlayer(results);
        benchmark::DoNotOptimize(results.data());
    }
    ReportAllocations(state, allocations);
}
BENCHMARK(BM_BattleStartEffectsOfAFullSetAndTwentyFivePieces)->Unit(benchmark::kMicrosecond);

namespace equipment_bench {

// Saws, chairs and lamps of two tiers with presets for 1-3 stars and the rows of each.
void AddCatalog(equipment_test::EquipmentWorld& world) {
    using equipment_test::Flat;
    std::vector<equipment_test::Preset> weapons;
    std::vector<equipment_test::Preset> bodies;
    std::vector<equipment_test::Preset> gadgets;
    // Two tiers by three star counts give six presets for each kind of part, 18 in all.
    for (PartTier tier : {PartTier::Tier1, PartTier::Tier2}) {
        for (int stars = 1; stars <= 3; ++stars) {
            const std::string suffix = engine::EnumToString(tier) + "_S" + std::to_string(stars);
            weapons.push_back({"Saw_" + suffix,
                               tier,
                               stars,
                               {Flat(ParamType::Damage, 10, 30), Flat(ParamType::NegativeEnergy, 3, 30)}});
            bodies.push_back({"Chair_" + suffix,
                              tier,
                              stars,
                              {Flat(ParamType::MaxHealth, 100, 30), Flat(ParamType::PositiveEnergy, 20, 30)},
                              {PartType::Weapon, PartType::Gadget}});
            gadgets.push_back({"Lamp_" + suffix, tier, stars, {Flat(ParamType::NegativeEnergy, 4, 30)}});
            // Adds one row for each of the same 18 combinations, so that no preset is left without
            // its row. The seven values climb by steps of 20, 30 and so on up to 70.
            for (PartType type : {PartType::Weapon, PartType::Body, PartType::Gadget})
                world.AddRow(type, tier, stars, 10,
                             std::vector<std::int32_t>{10, 30, 60, 100, 150, 210, 280});
        }
    }
    // The groups are added after the loop, when their preset lists are complete. Both benchmarks
    // below look them up by these names.
    world.AddWeaponGroup("Saw_Group", {{PartTier::Tier1, "Saw_T1"}, {PartTier::Tier2, "Saw_T2"}}, weapons);
    world.AddBodyGroup("Chair_Group", {{PartTier::Tier1, "Chair_T1"}, {PartTier::Tier2, "Chair_T2"}}, bodies);
    world.AddGadgetGroup("Lamp_Group", {{PartTier::Tier1, "Lamp_T1"}, {PartTier::Tier2, "Lamp_T2"}}, gadgets);
}

}  // namespace equipment_bench

// Reading a wallet of 500 saved parts at the start of the game, each restored by the catalog with its
// preset's level stats and its rarity entries.
static void BM_LoadFiveHundredSavedPartsWithTheirAfterLoadStep(benchmark::State& state) {
    Quiet quiet;
    equipment_test::EquipmentWorld world;
    AddCatalog(world);
    // Build has to follow AddCatalog, so that the container starts with the groups in place.
    engine::Container& scope = world.Build();
    const char* groups[] = {"Saw_Group", "Chair_Group", "Lamp_Group"};
    for (int i = 0; i < 500; ++i) {
        // The remainders mix the wallet: part 7 is a Tier2 chair of 2 stars with rarity value 2.
        // Group and stars both follow i % 3, so saws have 1 star, chairs 2 and lamps 3, and the
        // pattern repeats after 30 parts.
        auto item = world.Own(groups[i % 3], i % 2 ? PartTier::Tier2 : PartTier::Tier1, 1 + i % 3,
                              static_cast<RarityType>(i % 5));
        // ItemData is held by a more general type, and the cast gives null for anything but a
        // part. Every item here comes from a part group, so it is used directly. The experience
        // from 0 to 199 makes the saved entries differ.
        const_cast<IPartInventoryData*>(dynamic_cast<const IPartInventoryData*>(item->ItemData.get()))
            ->AddExp(i % 200);
    }
    LazyAnalytics analytics(scope);
    // The serializer is given the world's parts module, which is what lets it restore each loaded
    // part from the catalog.
    JsonStatesSerializer serializer(&world.Parts(), nullptr, analytics);
    // Written once before the timing, so that only reading is measured and every iteration reads
    // the same text.
    const std::string text = serializer.Serialize(world.Wallet().State());
    std::size_t parts = 0;
    for (auto _ : state) {
        // The wallet lives for one turn of the loop, so the time includes destroying the loaded
        // parts as well as creating them.
        const auto wallet = serializer.Deserialize<GameResourcesState>(text);
        // Reported as a counter to check the load: 500 means that every saved part came back.
        parts = wallet.UnStackableResourcesData.size();
        benchmark::DoNotOptimize(wallet.UnStackableResourcesData.data());
    }
    state.counters["parts"] = static_cast<double>(parts);
    // Text size times iterations lets the library show the speed in bytes per second.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_LoadFiveHundredSavedPartsWithTheirAfterLoadStep)->Unit(benchmark::kMillisecond);

// Ten wave boxes paid at once, two to four parts each at the level of the player's waves, with rarity pity
// and two bonus parts a box from an active boost; the parts go into the wallet and the unseen marks (both
// taken out between rounds).
static void BM_PullTenWaveBoxesAtOnce(benchmark::State& state) {
    Quiet quiet;
    // Seeded before the world is built, so any draws during setup are repeatable too. The loop
    // does not seed again, so each pull gets other parts.
    engine::Random::InitState(7);
    equipment_test::EquipmentWorld world;
    AddCatalog(world);
    world.Build();
    world.ChestDropModifier().active = true;
    // With 2 to 4 parts of its own a box then gives 4 to 6, so ten boxes should show between 40
    // and 60 in "parts/pull".
    world.ChestDropModifier().additionalParts = 2;
    auto& provider = world.Records().Provider();
    WaveLootBoxConfig box;
    box.SetAssetName("WaveBox");
    // All three levels have the same contents, so the cost does not depend on which one the
    // player's waves select.
    for (int level = 0; level < 3; ++level) {
        LootBoxLevelData data;
        data.Parts = {2, 4};
        // The four weights add up to 100, so they read as percentages: 2 draws in 100 are Epic
        // before pity. Only Rare and Epic are given a pity count.
        data.RarityWeights.Common.Weight = 70;
        data.RarityWeights.Uncommon.Weight = 20;
        data.RarityWeights.Rare.Weight = 8;
        data.RarityWeights.Rare.Pity = 10;
        data.RarityWeights.Epic.Weight = 2;
        data.RarityWeights.Epic.Pity = 30;
        data.PartsTypesPool = {{PartType::Weapon, 3}, {PartType::Body, 1}, {PartType::Gadget, 2}};
        // Uses only tiers and stars that AddCatalog has presets for. A new entry here needs its
        // presets and rows there as well.
        data.QualityPool = {{PartTier::Tier1, 1, 3}, {PartTier::Tier1, 2, 1}, {PartTier::Tier2, 1, 1}};
        // Takes the groups by name from the records, so this has to come after AddCatalog and
        // Build. Each of the three part types in the pool has its group here.
        data.PartsGroupPool = {&provider.Get<PartTiersGroup>("Saw_Group"),
                               &provider.Get<PartTiersGroup>("Chair_Group"),
                               &provider.Get<PartTiersGroup>("Lamp_Group")};
        box._levels.push_back(std::move(data));
    }
    // Two bounds separate the three levels, so a further level would need a further bound.
    box.MaxWavesPerLevel = {15, 45};
    box._costForMultiple = {0, 10};
    auto& lootBoxes = world.Resolve<LootBoxModule>();
    auto& wallet = world.Wallet();
    auto& unSeen = world.Resolve<UnSeenResourcesModule>();
    std::size_t parts = 0;
    for (auto _ : state) {
        // A new result for each pull, so the size added below counts this pull's parts alone.
        IdleChestRewardsData result;
        benchmark::DoNotOptimize(lootBoxes.TryPullMultiple(box, "bench", result));
        parts += result.Parts().size();
        // The cleaning up is not part of a pull, so the clock stands still for it. Without it the
        // wallet would grow and later pulls would run against a larger one.
        state.PauseTiming();
        // The marks go first, because the ids to remove are read from the wallet that the next
        // line empties.
        for (const auto& part : wallet.GetAllUnStackableResources()) unSeen.Remove(part->Guid);
        wallet.RemoveAllUnStackable([](const UnStackableGameResourceItem&) { return true; });
        // The fake provider stores its events, which would otherwise take up more memory with
        // every round.
        world.Analytics().Events.clear();
        state.ResumeTiming();
    }
    // parts is the sum over all rounds, and kAvgIterations turns it into the average for one pull.
    state.counters["parts/pull"] =
        benchmark::Counter(static_cast<double>(parts), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PullTenWaveBoxesAtOnce)->Unit(benchmark::kMicrosecond);
