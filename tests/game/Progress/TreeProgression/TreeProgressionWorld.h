/*
 * Sets up a talent tree module with its own wallet, trees, locks, waves and message brokers for
 * tests. The constructor adds the resources and effects that prices and nodes point to and
 * prepares both trees as plain values. Tests may change the trees, settings and saved state until
 * Module is first called; that call moves the trees and settings into the records, builds the
 * wallet and then the module over it. Node makes the talent nodes, and Log collects the messages
 * of one broker.
 */
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/messaging/MessageBroker.h"
#include "game/Data/Booster/ModifyingParameters/ParamModificatorBoosterData.h"
#include "game/Data/GameResources/ResourceDefinitions.h"
#include "game/Data/Locks/ByCompletedWavesLock.h"
#include "game/Data/TreeProgression/TreeAbilities.h"
#include "game/Data/TreeProgression/TreeProgressionConfig.h"
#include "game/Progress/Economy/Rewards/RewardsApplier.h"
#include "game/Progress/GameResources/GameResourcesModule.h"
#include "game/Progress/TreeProgression/Core/TreeProgressionModule.h"
#include "tests/game/Progress/CombatMastership/CombatMasteryWorld.h"
#include "tests/game/Progress/Economy/Rewards/Support/RewardsWallet.h"

namespace tree_test {

// Keeps a copy of every message published while it exists. The handler captures `this`, so a Log
// has to stay where it was made; a moved or copied one would leave the handler writing to the old
// object.
template <class T>
struct Log {
    explicit Log(engine::MessageBroker<T>& broker)
        : subscription(broker.Subscribe([this](const T& m) { messages.push_back(m); })) {}
    engine::Subscription subscription;
    std::vector<T> messages;
};

// A talent node of `T` (RegularAbilityData or EnemyAbilityData) with its parents, prices and one effect.
template <class T>
std::shared_ptr<T> Node(std::int32_t id, std::vector<std::int32_t> parents,
                        std::vector<game::PriceData::PriceElement> prices,
                        const game::BoosterEffectData* booster, std::vector<std::int32_t> stacks) {
    auto node = std::make_shared<T>(id);
    node->AbilityTitle = "Node" + std::to_string(id);
    node->Parents = std::move(parents);
    // Taken before the prices are moved on the next line; afterwards the list could no longer be
    // counted on for its size.
    node->MaxLevel = static_cast<std::int32_t>(prices.size());
    node->PriceForEachLvl.price = std::move(prices);
    // Only the exact list {0} makes a start node; {0, 3} does not.
    node->IsStartNode = node->Parents == std::vector<std::int32_t>{0};
    // Without a booster the stacks are dropped and the node has no effect.
    if (booster) node->Effect.push_back(game::TreeEffect{booster, std::move(stacks), {}, nullptr});
    return node;
}

// The talent trees over the rewards' test wallet: tree coins ("TreeCoins") and gems ("Gems"), two
// player effects, an attack tree the test fills before the module is made and a one-node survive tree.
class TreeProgressionWorld {
public:
    using TreeType = game::TreeAbilities::TreeType;

    // The order matters: Coins and Gems dereference the pointers set first, and the survive node
    // uses both `coins` and `health`.
    TreeProgressionWorld() {
        game::TreeProgressionCoinsResource treeCoins;
        treeCoins.resourceName = "TreeCoins";
        coins = &economy.Scope().Records().Add(std::move(treeCoins));
        game::GameResource gem = economy_test::NamedResource("Gems_Res");
        gem.resourceName = "Gems";
        gems = &economy.Scope().Records().Add(std::move(gem));
        damage = &economy.Scope().Records().Add(game::ParamModificatorBoosterData{}, "TreeDamage");
        health = &economy.Scope().Records().Add(game::ParamModificatorBoosterData{}, "TreeHealth");
        attack.Id = TreeType::Attack;
        attack.ResetPrice = game::PriceData::PriceElement(*gems, 1);
        survive.Id = TreeType::Survive;
        survive.ResetPrice = game::PriceData::PriceElement(*gems, 1);
        survive.AllNodes.push_back(
            {Node<game::RegularAbilityData>(1, {0}, {Coins(1)}, health, {1}), false, {}});
        game::TreeProgressionConfig settings;
        settings.AvailabilityLock = std::make_shared<game::ByCompletedWavesLock>();
        std::static_pointer_cast<game::ByCompletedWavesLock>(settings.AvailabilityLock)->Wave = 30;
        config = std::move(settings);
    }

    game::PriceData::PriceElement Coins(std::uint32_t count) const { return {*coins, count}; }
    game::PriceData::PriceElement Gems(std::uint32_t count) const { return {*gems, count}; }
    // Works only before Module is called, which moves `attack` away; a node added later would not
    // reach the module.
    void Add(std::shared_ptr<game::TreeAbilityData> node) {
        attack.AllNodes.push_back({std::move(node), false, {}});
    }

    game::TreeProgressionModule& Module() {
        // Later calls return the same module, so tests can call this freely without losing
        // progress.
        if (_module) return *_module;
        // Settings and trees go into the records before the wallet is built and before the module
        // receives their provider.
        economy.Scope().Records().Add(std::move(config));
        attackAsset = &economy.Scope().Records().Add(std::move(attack), "Tree_Attack");
        economy.Scope().Records().Add(std::move(survive), "Tree_Survive");
        for (auto& extra : extraTrees) economy.Scope().Records().Add(std::move(extra.second), extra.first);
        wallet = &economy.Build();
        engine::ContainerBuilder builder;
        // Registers the public `state`, through which tests preset saved levels and read the
        // module's changes.
        builder.RegisterInstance(state);
        _states = builder.Build();
        _lazy = std::make_unique<game::LazyState<game::TreeProgressionState>>(*_states);
        _module = std::make_unique<game::TreeProgressionModule>(
            *_lazy, economy.Scope().Records().Provider(), *wallet, &economy.Scope().Analytics(), waves, locks,
            economy.Scope().Resolve<game::RewardsApplier>(), &apply, &upgraded, &refundable, &featureChanged);
        return *_module;
    }

    // Needs Module to have run and an id that is in the tree, since both pointers are dereferenced
    // unchecked.
    const game::TreeAbilityData& AttackNode(std::int32_t id) const { return *attackAsset->GetNodeById(id); }
    // Throws std::out_of_range for a node that was never opened, so a missing entry is not
    // mistaken for level 0.
    std::int32_t Saved(std::int32_t id) { return state.Progress.at(TreeType::Attack).at(id); }

    rewards_test_support::RewardsWallet economy;
    const game::TreeProgressionCoinsResource* coins = nullptr;
    const game::GameResource* gems = nullptr;
    const game::ParamModificatorBoosterData* damage = nullptr;
    const game::ParamModificatorBoosterData* health = nullptr;
    game::TreeAbilities attack;
    game::TreeAbilities survive;
    std::vector<std::pair<std::string, game::TreeAbilities>> extraTrees;
    game::TreeProgressionConfig config;
    const game::TreeAbilities* attackAsset = nullptr;
    game::GameResourcesModule* wallet = nullptr;
    game::TreeProgressionState state;
    mastery_test::FakeLocks locks;
    mastery_test::FakeWaves waves;
    engine::MessageBroker<game::ApplyBoosterEffectEvent> apply;
    engine::MessageBroker<game::TreeAbilityUpgraded> upgraded;
    engine::MessageBroker<game::RefundableGameResourceCountChanged> refundable;
    engine::MessageBroker<game::FeatureChangeEvent> featureChanged;

private:
    // Declared in order of dependence and after the public members: the module is destroyed first,
    // then the lazy state, then the container, while the brokers and wallet still exist.
    std::unique_ptr<engine::Container> _states;
    std::unique_ptr<game::LazyState<game::TreeProgressionState>> _lazy;
    std::unique_ptr<game::TreeProgressionModule> _module;
};

}  // namespace tree_test
