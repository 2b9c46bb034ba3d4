/*
 * Times the effects of worn pet skins and a roll of the skin roulette. Both benchmarks fill an
 * EquipmentWorld with records first, build it, and only then use its equipment or wallet. The
 * effects benchmark reads a fixed Wardrobe, while the roll benchmark keeps one roulette, wallet
 * and set of counters through all its passes, so a roll starts from what the earlier ones left.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Guid.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Data/Booster/Abstractions/BoosterEffectData.h"
#include "game/Data/GameResources/Grade.h"
#include "game/Data/GameResources/UnStackableGameResourceItem.h"
#include "game/Data/Idle/Parts/EquipTypeExtensions.h"
#include "game/Data/Idle/Pets/PetConfig.h"
#include "game/Data/Idle/Pets/PetInventoryData.h"
#include "game/Data/Idle/Pets/PetSkinResource.h"
#include "game/Progress/Equipment/EquipmentSystem/EquipmentModule.h"
#include "game/Progress/GameResources/GameResourcesModule.h"
#include "game/Progress/Pets/Data/PetsSkinsGlobalConfig.h"
#include "game/Progress/Pets/PetSkinsModule.h"
#include "game/Progress/Pets/PetSkinsSummonRoulette.h"
#include "tests/game/Progress/Equipment/Support/EquipmentWorld.h"

namespace pet_skins_bench {

using namespace game;

// A concrete booster for the skin effects to point to. It has no fields of its own, so Visit has
// nothing to hand to the visitor.
class SkinBooster final : public BoosterEffectData {
public:
    static constexpr std::string_view TypeName = "Bench.SkinBooster";
    template <class V>
    void Visit(V&) {}
};

// Seven pets, each with an epic skin of five steps worn at level 5; three of them in the pet slots.
struct Wardrobe {
    Wardrobe() {
        // The address is that of the object Add returns, not of the temporary passed in, which is
        // gone after this statement. The skins below follow the same rule.
        const SkinBooster* booster = &world.Records().Add(SkinBooster{}, "SkinBooster");
        PetsSkinsGlobalConfig global;
        for (int i = 0; i < 7; ++i) {
            PetConfig pet;
            // Five levels, to match the level 5 of the inventory items below.
            pet.characteristics.LevelProgression.resize(5);
            const PetConfig& added = world.Records().Add(pet, "Pet" + std::to_string(i));
            PetSkinConfig skin;
            skin.PetId = added.Id();
            skin.Rarity = PetSkinRarity::Epic;
            for (int step = 1; step <= 5; ++step)
                skin.LevelProgression.emplace_back(EffectToApply(booster, step), 1);
            global.Skins[added.Id()].DefaultSkin = &world.Records().Add(skin, "Skin" + std::to_string(i));
        }
        // Added only when all seven skins are entered, and before Build, like the other records.
        world.Records().Add(global);
        world.Build();
        for (int i = 0; i < 3; ++i) {
            // Only pets 0 to 2 are put in slots. The "Pet" names must be spelled as in the records
            // above and the collection keys below, since the names alone tie the three together.
            world.Equipment().PutInSlot(
                EquipTypeExtensions::PetTypes[static_cast<std::size_t>(i)],
                UnStackableGameResourceItem(engine::Guid::NewGuid(),
                                            std::make_shared<PetInventoryData>("Pet" + std::to_string(i), 5,
                                                                               engine::DateTime(), false)));
        }
        PetSkinsModuleServices services;
        services.Definitions = &world.Scope().Root().Resolve<IDefinitionsProvider>();
        services.Equipment = &world.Equipment();
        skins = std::make_unique<PetSkinsModule>(services);
        for (int i = 0; i < 7; ++i) {
            // The state is written straight into the module: each pet selects its one skin. The 5
            // in PetSkinState matches the five steps of the skin's LevelProgression, so change
            // both together.
            PetSkinCollectionState& collection = skins->State().PetSkinCollection["Pet" + std::to_string(i)];
            collection.SelectedSkin = "Skin" + std::to_string(i);
            collection.SkinsState["Skin" + std::to_string(i)] = PetSkinState{5, 0};
        }
    }
    equipment_test::EquipmentWorld world;
    // Declared after the world and so destroyed before it, because the module was given pointers
    // to the world's definitions and equipment.
    std::unique_ptr<PetSkinsModule> skins;
};

void BM_PetSkinsAddEffectsForPlayer(benchmark::State& state) {
    Wardrobe wardrobe;
    std::vector<BoosterEffectInfo> results;
    results.reserve(64);
    for (auto _ : state) {
        results.clear();
        wardrobe.skins->AddEffectsForPlayer(results);
        benchmark::DoNotOptimize(results.data());
    }
    state.counters["effects"] = static_cast<double>(results.size());
}
BENCHMARK(BM_PetSkinsAddEffectsForPlayer);

// A five-offer roll over 40 ordinary entries, with plenty of roll resource.
void BM_PetSkinsSummonRoll(benchmark::State& state) {
    equipment_test::EquipmentWorld world;
    const GameResourceBase& roll = world.Records().Add(economy_test::NamedResource("Roll"), "Roll");
    const GameResourceBase& coins = world.Records().Add(economy_test::NamedResource("Gold"), "Gold");
    world.Build();
    PetSkinsSummonGachaConfig config;
    config.RollResource = &roll;
    for (int i = 0; i < 40; ++i) {
        RewardWrapperWeighted entry(coins, i + 1);
        // Weights run from 1 to 40 and add up to 820, so the entries are not equally weighted.
        entry.SetWeight(i + 1);
        config.CommonRewards.push_back(entry);
    }
    config.MaxRollCountPerDay = 0;
    // Granted once, before the loop; nothing tops the balance up between rolls.
    world.Wallet().Add(roll, 1'000'000'000, Grade::Common, "bench", false);
    PetSkinsModule skins;
    PetSkinsSummonRouletteState counters;
    PetSkinsSummonRoulette roulette(config, {}, {}, world.Wallet(), &skins, counters, {});
    std::optional<SkinSummonRollResult> result;
    // These flags and the result live outside the loop and are not reset, so each roll receives
    // them as the previous one left them.
    bool epic = false, legendary = false;
    for (auto _ : state) {
        roulette.Roll(result, epic, legendary);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_PetSkinsSummonRoll);

}  // namespace pet_skins_bench
