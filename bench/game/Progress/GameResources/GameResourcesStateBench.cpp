/*
 * Measures how fast a wallet state is turned into text and back. MakeWallet builds the data before
 * the timed loop, and the serializer of a SaveBenchWorld does the work in each pass; the reading
 * benchmark first writes the text that it then parses again and again. Both report throughput from
 * the length of that text, so their bytes per second can be compared.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "bench/game/Core/App/SaveBenchSupport.h"
#include "engine/core/Guid.h"
#include "game/Data/Idle/Chests/ChestInventoryData.h"
#include "game/Data/Idle/Parts/PartInventoryData.h"
#include "game/Data/Idle/Pets/PetInventoryData.h"
#include "game/Progress/GameResources/GameResourcesInstaller.h"
#include "game/Progress/GameResources/GameResourcesState.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game_resources_state_bench {

// A wallet of a long-playing player: 40 balances and 500 items, mostly parts, some pets and chests.
game::GameResourcesState MakeWallet() {
    game::FeatureTypes types;
    game::GameResourcesInstaller::RegisterGameResourcesTypes(types);
    game::GameResourcesState wallet;
    // Balances rise in steps of 1,000,003, from 0 for Resource_0_Res to 39,000,117 for
    // Resource_39_Res, so the written numbers differ in length.
    for (int i = 0; i < 40; ++i)
        wallet.ResourcesData["Resource_" + std::to_string(i) + "_Res"] = 1'000'003LL * i;
    const engine::DateTime received(2024, 5, 6, 12, 30, 0, engine::DateTimeKind::Utc);
    // The last digit of i picks the kind: 0 gives a pet, 1 a chest and 2 to 9 a part, which makes
    // 50 pets, 50 chests and 400 parts. Names repeat through the modulo, while each item gets its
    // own new Guid.
    for (int i = 0; i < 500; ++i) {
        std::shared_ptr<game::IInventoryData> data;
        if (i % 10 == 0) {
            data = std::make_shared<game::PetInventoryData>("Pet_" + std::to_string(i % 7), false, received);
        } else if (i % 10 == 1) {
            data = std::make_shared<game::ChestInventoryData>("Chest_" + std::to_string(i % 3));
        } else {
            data = std::make_shared<game::PartInventoryData>(
                "Part_" + std::to_string(i % 40), game::PartType::Weapon, game::PartTier::Tier2, i % 5,
                "Default", game::RarityType::Rare, std::map<game::RarityType, std::string>{}, received);
        }
        wallet.UnStackableResourcesData.push_back(
            std::make_shared<game::UnStackableGameResourceItem>(engine::Guid::NewGuid(), std::move(data)));
    }
    return wallet;
}

// Writing the wallet's record, as every save does (it is written with each one).
void BM_SerializeAWalletOf40BalancesAnd500Items(benchmark::State& state) {
    save_bench::SaveBenchWorld world(std::filesystem::temp_directory_path(), 1);
    const game::GameResourcesState wallet = MakeWallet();
    // One extra write before the loop yields the length, so measuring it costs no timed work. The
    // wallet is const, so the length holds for the later passes too.
    const std::size_t size = world.Serializer().Serialize(wallet).size();
    for (auto _ : state) benchmark::DoNotOptimize(world.Serializer().Serialize(wallet));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
    state.counters["bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_SerializeAWalletOf40BalancesAnd500Items)->Unit(benchmark::kMicrosecond);

// Reading it back with the items' type tags, as at the start of the game.
void BM_DeserializeAWalletOf40BalancesAnd500Items(benchmark::State& state) {
    save_bench::SaveBenchWorld world(std::filesystem::temp_directory_path(), 1);
    // Only the text outlives this line; the wallet it came from is a temporary.
    const std::string text = world.Serializer().Serialize(MakeWallet());
    for (auto _ : state)
        benchmark::DoNotOptimize(world.Serializer().Deserialize<game::GameResourcesState>(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_DeserializeAWalletOf40BalancesAnd500Items)->Unit(benchmark::kMicrosecond);

}  // namespace game_resources_state_bench
