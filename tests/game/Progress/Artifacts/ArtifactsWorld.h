/*
 * Sets up an artifacts module with its configs, records and collaborators, so that a test can
 * drive it without the rest of the game. The constructor adds the records and fills the two
 * configs, while references between them stay plain ids. The first call to Helper() builds the
 * equipment world and links those ids, and Module(), Serializer() and Make() go through it, so
 * changes to records or configs belong before the first of these calls. Module() then joins the
 * helper, the state and the world's wallet and rewards with the recorder, clock and brokers that
 * tests can reach as public fields.
 */
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/messaging/MessageBroker.h"
#include "game/Core/App/Analytics/LazyAnalytics.h"
#include "game/Core/App/Meta/Serialization/JsonStatesSerializer.h"
#include "game/Data/Booster/ModifyingParameters/ParamModificatorBoosterData.h"
#include "game/Data/GameResources/ResourceDefinitions.h"
#include "game/Data/Locks/ByCompletedWavesLock.h"
#include "game/Progress/Artifacts/Core/ArtifactsModule.h"
#include "game/Progress/Economy/Rewards/RewardsApplier.h"
#include "game/Progress/GameResources/ResourceScaling/ResourceScalingModule.h"
#include "tests/game/Core/App/Meta/Support/MetaFakes.h"
#include "tests/game/Data/Support/RecordsInCode.h"
#include "tests/game/Progress/CombatMastership/CombatMasteryWorld.h"
#include "tests/game/Progress/Equipment/Support/EquipmentWorld.h"

namespace artifacts_test {

// Analytics that keeps every event with its parameters in the order given, as text.
class OrderedAnalytics final : public game::IAnalyticsProvider {
public:
    struct Event {
        std::string name;
        std::vector<std::pair<std::string, std::string>> parameters;
        game::AnalyticsNetworkType networks;

        // Scans in the order the parameters were sent and returns the first match. An absent key
        // gives "<missing>" instead of throwing, so a failed comparison prints a readable value.
        std::string At(const std::string& key) const {
            for (const auto& [parameter, value] : parameters)
                if (parameter == key) return value;
            return "<missing>";
        }
    };

    void TrackEvent(std::string_view name, const game::AnalyticsParameters& parameters,
                    game::AnalyticsNetworkType networks) override {
        Event event{std::string(name), {}, networks};
        for (const auto& [key, value] : parameters) {
            // The branch order matters: bool also counts as arithmetic, so without its own earlier
            // branch true would be recorded as "1". Floating-point values go through
            // std::to_string, which writes six decimals, so 0.5 becomes "0.500000". A type that
            // matches no branch is recorded as "?".
            std::string text = std::visit(
                [](const auto& v) -> std::string {
                    using V = std::decay_t<decltype(v)>;
                    if constexpr (std::is_same_v<V, std::string>)
                        return v;
                    else if constexpr (std::is_same_v<V, bool>)
                        return v ? "true" : "false";
                    else if constexpr (std::is_arithmetic_v<V>)
                        return std::to_string(v);
                    else
                        return "?";
                },
                value);
            event.parameters.emplace_back(key, std::move(text));
        }
        Events.push_back(std::move(event));
    }
    // User parameters are dropped; just the events are kept.
    void SetParam(std::string_view, std::string_view, game::AnalyticsNetworkType) override {}

    std::vector<Event> Events;
};

// The artifacts over the equipment's test world (its wallet, rewards and analytics): the three
// resources, base stats "Base_Damage" and "Base_Health" (player) and an extra pool of five player stats
// and one enemy stat in every rarity, essence 10 per rarity step (Common 10 .. Ultimate 60), three
// quality levels, a bank of 1 token per hour up to 5 and a bin of 3.
class ArtifactsWorld {
public:
    static constexpr const char* Tokens = "ArtifactsRouletteResource";
    static constexpr const char* Essence = "Artifacts_Essence_Res";
    static constexpr const char* Sands = "Artifacts_SandsOfTime_Res";

    ArtifactsWorld() {
        // The ids used here are the ones Helper() looks up again to fill the resource pointers of
        // the main config.
        world.Records().Add(game::ArtifactsRouletteResource{}, Tokens);
        world.Records().Add(economy_test::NamedResource(Essence));
        world.Records().Add(economy_test::NamedResource(Sands));
        AddBooster("B_Damage", game::ParamType::Damage, game::ModificatorType::Pct, 0.01f);
        AddBooster("B_Health", game::ParamType::MaxHealth, game::ModificatorType::Pct, 0.01f);
        const char* extras[] = {"X_Armor", "X_Speed", "X_Crit", "X_CritMul", "X_Coins"};
        const game::ParamType params[] = {
            game::ParamType::Armor, game::ParamType::AttackSpeed, game::ParamType::CriticalHitChance,
            game::ParamType::CriticalHitMultiplier, game::ParamType::CoinModifier};
        // The two arrays are paired by index, so X_Armor raises Armor and X_Coins raises
        // CoinModifier; a new entry needs the same position in both and a larger loop bound.
        for (int i = 0; i < 5; ++i) AddBooster(extras[i], params[i], game::ModificatorType::Abs, 1.0f);
        AddBooster("X_Enemy", game::ParamType::Damage, game::ModificatorType::Pct, -0.01f, true);

        main.Lock = std::make_shared<game::ByCompletedWavesLock>();
        main.ArtifactsBinCapacity = 3;
        main.ArtifactLevelOffset = 1;
        main.ExperiencePerRoll = 1;
        main.ExperiencePerLevel = {0, 2, 2, 3};
        // The casts here and below rely on the six rarities having the values 0 to 5. Rarity 0
        // gives 10 * 1 = 10 essence and rarity 5 gives 10 * 6 = 60.
        for (int r = 0; r < 6; ++r) main.EsseneDrop[static_cast<game::RarityType>(r)] = 10 * (r + 1);
        main.BaseStatPool = {BaseStat("Base_Damage", "B_Damage"), BaseStat("Base_Health", "B_Health")};
        for (int r = 0; r < 6; ++r) {
            // The reference binds to the list held inside the pool, so the entries pushed below
            // land in the config itself; a copy would lose them.
            auto& list = const_cast<std::vector<game::RarityPoolEntry>&>(
                main.ExtraStatsPool[static_cast<game::RarityType>(r)]);
            // The rarity number is put before the booster id to keep entry ids distinct across
            // rarities: rarity 2 holds "2X_Armor" and rarity 3 holds "3X_Armor", both pointing at
            // the booster "X_Armor".
            for (const char* id : extras) list.push_back(Entry(std::to_string(r) + id, id));
            list.push_back(Entry(std::to_string(r) + "X_Enemy", "X_Enemy"));
        }
        main.BankTimePerResource = game::SerializedTime(3600);
        main.BankCountPerResource = 1;
        main.BankCapacity = 5;
        // Level 0 costs nothing and takes no time, level 1 needs 100 essence and 600 seconds, and
        // level 2 needs 200 essence and 1200 seconds.
        for (int level = 0; level < 3; ++level) {
            game::ArtifactsRaritySettings settings;
            settings.EssenceNeededCount = 100 * level;
            settings.UpgradeTime = game::SerializedTime(600 * level);
            // Common is the one weight set here; the other rarities keep the default weight of the
            // settings.
            settings.ArtifactsRarityWeights.Common.Weight = 1;
            quality.ArtifactsQuality.push_back(settings);
        }
        for (int r = 0; r < 6; ++r)
            const_cast<game::RarityWeights&>(quality.GetArtifactStatWeights(static_cast<game::RarityType>(r)))
                .Common.Weight = 1;
        quality.TimePerResource = game::SerializedTime(60);
    }

    // The module over `state`, made on first use after the records are linked.
    game::ArtifactsModule& Module() {
        // Later calls return the same module, so its state carries on through a test.
        if (_module) return *_module;
        // Called for its effect: it links the configs and fills _helper, which is dereferenced
        // below.
        Helper();
        engine::ContainerBuilder builder;
        // LazyState is built from a container, so the state gets a small one of its own, apart
        // from the world's scope.
        builder.RegisterInstance(state);
        _states = builder.Build();
        _lazy = std::make_unique<game::LazyState<game::ArtifactsModuleState>>(*_states);
        // Helper() has already called Build() once, so this relies on the call being repeatable
        // and handing back the container.
        engine::Container& scope = world.Build();
        // The module receives the addresses of fields of this object, which therefore has to stay
        // in place and outlive it.
        _module = std::make_unique<game::ArtifactsModule>(
            *_lazy, *_helper, &world.Wallet(), &scope.Resolve<game::ResourceScalingModule>(),
            &scope.Resolve<game::RewardsApplier>(), &locks, &analytics, clock, &apply, &remove,
            &featureChanged, &qualityUpgraded);
        return *_module;
    }

    game::ArtifactsCreateHelper& Helper() {
        if (_helper) return *_helper;
        world.Build();
        game::IDefinitionsProvider& records = world.Records().Provider();
        // The resource pointers are looked up before LinkReferences, which then resolves the ids
        // held in the pools. Both happen once, so an entry added to a pool after this call stays
        // unlinked.
        main.RouletteResource = &records.Get<game::ArtifactsRouletteResource>(Tokens);
        main.EssenceResource = &records.Get<game::GameResource>(Essence);
        main.TimeSkipResource = &records.Get<game::GameResource>(Sands);
        main.LinkReferences(world.Records().Provider());
        quality.LinkReferences(world.Records().Provider());
        _helper = std::make_unique<game::ArtifactsCreateHelper>(main, quality);
        return *_helper;
    }

    // A reader that rebuilds artifacts through the factory, as the game's state reader does.
    game::JsonStatesSerializer& Serializer() {
        if (_serializer) return *_serializer;
        engine::ContainerBuilder builder;
        builder.RegisterInstance(world.Analytics()).As<game::IAnalyticsProvider>();
        _analyticsScope = builder.Build();
        _lazyAnalytics = std::make_unique<game::LazyAnalytics>(*_analyticsScope);
        // Taking the helper through Helper() means that the configs are linked even when a test
        // reads a state before it touches the module. Analytics here come from the world, not from
        // the ordered recorder that the module reports to.
        _serializer = std::make_unique<game::JsonStatesSerializer>(nullptr, &Helper(), *_lazyAnalytics);
        return *_serializer;
    }

    const game::BoosterEffectData* Booster(const std::string& id) {
        return &world.Records().Provider().Get<game::ParamModificatorBoosterData>(id);
    }

    // An artifact of the slot and rarity with the base stat and the extra entries given (by booster id).
    std::shared_ptr<game::ArtifactData> Make(game::ArtifactType slot, game::RarityType rarity,
                                             std::int32_t level, const std::string& base = "Base_Damage",
                                             std::vector<std::string> extras = {}) {
        // Linking has to come first, because baseStat->Booster.Get() below needs a resolved
        // reference. The base must name an entry of BaseStatPool, as the result is dereferenced
        // without a check.
        Helper();
        const game::ArtifactBaseStat* baseStat = _helper->LoadBaseStatEffect(base);
        std::vector<game::ArtifactStatData> stats;
        // Each extra gets the id and the two stacks that its Common pool entry has: "X_Armor"
        // becomes "0X_Armor". The artifact is only returned, not put into the state.
        for (const std::string& id : extras)
            stats.emplace_back(game::RarityType::Common, "0" + id, game::EffectToApply(Booster(id), 2));
        return std::make_shared<game::ArtifactData>(
            level, slot, rarity,
            game::ArtifactStatData(game::RarityType::Common, base,
                                   game::EffectToApply(baseStat->Booster.Get(), baseStat->StacksAt(level))),
            std::move(stats));
    }

    // Declared first and so destroyed last, after the module that points into its wallet and
    // scope.
    equipment_test::EquipmentWorld world;
    game::ArtifactsMainConfig main;
    game::ArtifactsQualityConfig quality;
    game::ArtifactsModuleState state;
    mastery_test::FakeLocks locks;
    OrderedAnalytics analytics;
    meta_test_support::FakeTimeProvider clock;
    engine::MessageBroker<game::ApplyBoosterEffectEvent> apply;
    engine::MessageBroker<game::RemoveBoosterEffectEvent> remove;
    engine::MessageBroker<game::FeatureChangeEvent> featureChanged;
    engine::MessageBroker<game::ArtifactsQualityUpgradedEvent> qualityUpgraded;

private:
    void AddBooster(const std::string& id, game::ParamType param, game::ModificatorType type, float value,
                    bool enemies = false) {
        game::ParamModificatorBoosterData booster;
        booster.parameterType = param;
        booster.modificationType = type;
        booster.value = value;
        booster.applyToEnemies = enemies;
        world.Records().Add(std::move(booster), id);
    }
    static game::ArtifactBaseStat BaseStat(const std::string& id, const std::string& booster) {
        game::ArtifactBaseStat stat;
        stat.Id = id;
        stat.Booster = game::DefinitionReference<game::BoosterEffectData>(booster);
        stat.ApplyCountBase = 2;
        stat.ApplyCountPerLvl = 1;
        return stat;
    }
    static game::RarityPoolEntry Entry(const std::string& id, const std::string& booster) {
        game::RarityPoolEntry entry;
        entry.Id = id;
        entry.Weight = 1;
        entry.Effects.push_back(
            game::EffectToApply(game::DefinitionReference<game::BoosterEffectData>(booster), 2));
        return entry;
    }

    // Members are destroyed in reverse order, so the module goes before the lazy state, the
    // container and the helper it was built on. Keep a new member below whatever it refers to.
    std::unique_ptr<game::ArtifactsCreateHelper> _helper;
    std::unique_ptr<engine::Container> _states;
    std::unique_ptr<game::LazyState<game::ArtifactsModuleState>> _lazy;
    std::unique_ptr<game::ArtifactsModule> _module;
    std::unique_ptr<engine::Container> _analyticsScope;
    std::unique_ptr<game::LazyAnalytics> _lazyAnalytics;
    std::unique_ptr<game::JsonStatesSerializer> _serializer;
};

}  // namespace artifacts_test
