/*
 * Times two calls of a PetController over a fixed roster: gathering the player's effects and
 * sorting the pets. Roster owns all that the controller's pets point to, and each benchmark builds
 * its own before the loop, so set-up is not timed. The loops never change the roster themselves,
 * so every pass starts from the same seven pets.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Guid.h"
#include "game/Data/Booster/Abstractions/BoosterEffectData.h"
#include "game/Data/GameResources/UnStackableGameResourceItem.h"
#include "game/Data/Idle/Parts/EquipTypeExtensions.h"
#include "game/Data/Idle/Pets/PetConfig.h"
#include "game/Data/Idle/Pets/PetInventoryData.h"
#include "game/Progress/Pets/PetController.h"

namespace pets_bench {

using namespace game;

class PassiveBooster final : public BoosterEffectData {};

// Seven pets at level 5 of five levels, each level with a passive bonus, three of them in slots.
struct Roster {
    Roster() {
        // Pets 0 to 2 take the three entries of PetTypes and count as equipped; pets 3 to 6 get
        // EquipType::None and do not.
        for (int i = 0; i < 7; ++i) {
            auto config = std::make_unique<PetConfig>();
            config->SetAssetName("Pet" + std::to_string(i));
            for (int level = 1; level <= 5; ++level) {
                PetLevelData data;
                // The level doubles as the effect's number, so the five entries carry 1 to 5 and
                // can be told apart.
                data.PassiveStat = EffectToApply(&booster, level);
                config->characteristics.LevelProgression.push_back(data);
            }
            config->characteristics.AllPetsEquippedBonus = EffectToApply(&booster, 1);
            const EquipType slot =
                i < 3 ? EquipTypeExtensions::PetTypes[static_cast<std::size_t>(i)] : EquipType::None;
            auto item = std::make_shared<UnStackableGameResourceItem>(
                engine::Guid::NewGuid(),
                std::make_shared<PetInventoryData>(config->Id(), 5, engine::DateTime(), false));
            PetInfoWrapper pet(config.get(), slot, {}, item);
            // The slot is captured by value because it is a local of this pass, while the callback
            // lives on with the pet.
            pet.Equipped = [slot] { return slot != EquipType::None; };
            pets.AddToRoster(std::move(pet));
            // The wrapper already holds the raw pointer. Moving the unique_ptr leaves the config
            // at its address, even when the vector grows.
            configs.push_back(std::move(config));
        }
    }
    // Declared first and so destroyed last: the configs' effects point here, and the pets point to
    // the configs. For the same reason a Roster must stay where it was built.
    PassiveBooster booster;
    std::vector<std::unique_ptr<PetConfig>> configs;
    PetController pets;
};

void BM_PetsAddEffectsForPlayer(benchmark::State& state) {
    Roster roster;
    std::vector<BoosterEffectInfo> results;
    // clear() keeps this capacity, so the list itself does not allocate in the loop while there
    // are at most 64 effects.
    results.reserve(64);
    for (auto _ : state) {
        results.clear();
        roster.pets.AddEffectsForPlayer(results);
        benchmark::DoNotOptimize(results.data());
    }
    state.counters["effects"] = static_cast<double>(results.size());
}
BENCHMARK(BM_PetsAddEffectsForPlayer);

void BM_PetsUpdatePetsSorting(benchmark::State& state) {
    Roster roster;
    for (auto _ : state) {
        roster.pets.UpdatePetsSorting();
        benchmark::DoNotOptimize(roster.pets.SortedPets().data());
    }
}
BENCHMARK(BM_PetsUpdatePetsSorting);

}  // namespace pets_bench
