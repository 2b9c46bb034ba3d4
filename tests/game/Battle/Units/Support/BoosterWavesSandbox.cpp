/*
 * Plays three waves of enemies against a player who holds several boosters, then a shield break, a
 * revive and two level-ups, and records the results as lines of text. It runs on a WeaponsSandbox
 * whose container is given one Services object in the roles of revive, experience and wave
 * service; Run sets that object's wave and reads back its counters. In each wave the targets take
 * their progression effects, are hit in turn, and the end of the wave is published. The player,
 * its effects and the kill count carry over from wave to wave, so reordering steps changes the
 * log.
 */
#include "tests/game/Battle/Units/Support/BoosterWavesSandbox.h"

#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string_view>

#include "engine/async/Task.h"
#include "engine/core/Time.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/messaging/ISubscriber.h"
#include "engine/messaging/Subscription.h"
#include "engine/random/RandomGenerator.h"
#include "game/Battle/Boosters/BoosterEffects/EnemyProgression/ICurrentWaveSource.h"
#include "game/Battle/Boosters/ParamsModifiers/WeaponHitBoosters.h"
#include "game/Battle/Enemies/EnemyBoosterEffectsHolder.h"
#include "game/Battle/Player/PlayerBoosterEffectsHolder.h"
#include "game/Battle/Player/PlayerCore.h"
#include "game/Battle/RunRecord/Experience/IExperienceController.h"
#include "game/Battle/Units/BoosterEffectEvents.h"
#include "game/Battle/Units/EffectsProviders/EnemiesEffectsContainer.h"
#include "game/Battle/Units/EnemiesContainer.h"
#include "game/Battle/Units/EnemyEvents.h"
#include "game/Battle/Units/Health.h"
#include "game/Battle/Units/IReviveController.h"
#include "game/Battle/Units/Parameters/BoosterEffect.h"
#include "game/Battle/Units/Parameters/BoosterEffectInterfaces.h"
#include "game/Battle/Units/Parameters/BoosterEffectsApplier.h"
#include "game/Battle/Units/Parameters/UnitParameters.h"
#include "game/Data/Idle/EnemyProgressionConfig.h"
#include "game/Data/Weapons/BaseWeaponCharacteristics.h"
#include "game/Progress/Levels/Events/LevelEvents.h"
#include "tests/game/Battle/Units/Support/BattleSandbox.h"
#include "tests/game/Battle/Units/Support/WeaponsSandbox.h"

namespace units_test {

namespace {

std::string WavesNumber(float value) {
    std::ostringstream text;
    // Two fixed decimals hide small float differences: 66.6667 is written as 66.67.
    text.setf(std::ios::fixed);
    text.precision(2);
    text << value;
    return text.str();
}

// Adds up every entry with the id, since a list may hold more than one. The result is 0 when there
// is none, which callers read as "not held".
float WavesStacks(const game::BoosterEffectList& effects, std::string_view id) {
    float stacks = 0;
    for (const auto& effect : effects) {
        if (effect->Data().Id() != id) continue;
        const auto* stackable = dynamic_cast<const game::IStackableBooster*>(effect.get());
        // An effect that does not stack counts as one.
        stacks += stackable ? stackable->StackCount() : 1;
    }
    return stacks;
}

}  // namespace

// What the battle scene's scenario, revive service and run experience would give the boosters.
class BoosterWavesSandbox::Services final : public game::IReviveController,
                                            public game::IExperienceController,
                                            public game::ICurrentWaveSource {
public:
    // Finishes at once with a refusal, so a revive in this battle has to come through Revive.
    engine::Task<bool> TryRevive(game::IPlayer&, engine::CancellationToken) override { co_return false; }
    // The count goes up on every call, even for a player that is not a PlayerCore and so is not
    // revived here.
    void Revive(game::IPlayer& player, float hpPercent) override {
        if (auto* core = dynamic_cast<game::PlayerCore*>(&player)) core->Revive(hpPercent);
        ++revives;
    }

    std::int32_t CurrentLevel() const override { return level; }
    // Gives 10 at level 0, 15 at level 1 and 20 at level 2, so amounts asked for at different
    // levels can be told apart.
    std::int32_t ExpToNextLevelLeft() const override { return 10 + level * 5; }
    float NormalizedProgressToNextLevel() const override { return 0; }
    bool CheckLevel() override { return false; }
    // Each call is worth exactly one level, whatever the amount. An amount of 10 at level 0, half
    // a second after the zero point, is recorded as "level 1 for 10 at 0.50".
    void AddExp(float count, game::UnitParameters&) override {
        grants.push_back("level " + std::to_string(++level) + " for " + std::to_string(int(count)) + " at " +
                         WavesNumber(static_cast<float>(engine::Time::TimeSinceStart()) - since));
    }
    // Experience given this way is ignored and leaves no record.
    void AddExpDirectly(float, bool) override {}

    std::optional<int> CurrentWave() const override { return wave; }

    int revives = 0;
    int level = 0;
    // Zero point for the times in the grants; Run sets it just before the level-ups are asked for.
    float since = 0;
    // Set at the start of each wave and emptied after the last; empty means that no wave is on.
    std::optional<int> wave;
    std::vector<std::string> grants;
};

// The services must exist before the field, because the field's build callback dereferences them.
// All three interfaces lead to the same object, so a wave set by Run is what the registered wave
// source reports.
BoosterWavesSandbox::BoosterWavesSandbox()
    : _services(std::make_unique<Services>()),
      _field(std::make_unique<WeaponsSandbox>([this](engine::ContainerBuilder& builder) {
          builder.RegisterInstance(*_services).As<game::IReviveController>();
          builder.RegisterInstance(*_services).As<game::IExperienceController>();
          builder.RegisterInstance(*_services).As<game::ICurrentWaveSource>();
      })) {
    LoadShippedBoosters(_field->Context(), {"Configs/Battle/IdleParamsConfig.json"});
}

// Defined here, where Services is a complete type, because unique_ptr needs the full type to
// delete it.
BoosterWavesSandbox::~BoosterWavesSandbox() = default;

// The log, the revive count and the level are not reset, so a second call on the same sandbox
// would go on from the first one's values.
std::vector<std::string> BoosterWavesSandbox::Run() {
    using game::EquipType;
    UnitsTestContext& context = _field->Context();
    TestDefinitions& definitions = context.Definitions();
    auto booster = [&definitions](std::string_view id) -> const game::BoosterEffectData* {
        return &definitions.Get<game::BoosterEffectData>(id);
    };

    // Per-wave progression of the two enemy kinds; the shaman's rows carry its war cry.
    std::vector<game::EnemyBoosterData> walkerRows;
    std::vector<game::EnemyBoosterData> shamanRows;
    // Waves 0, 1 and 2 get damage 5, 6 and 7 and health 60, 80 and 100.
    for (int wave = 0; wave < 3; ++wave) {
        game::EnemyBoosterData row;
        row.Damage = 5.0f + static_cast<float>(wave);
        row.Hp = 60.0f + 20.0f * static_cast<float>(wave);
        walkerRows.push_back(row);
        auto cry = std::make_shared<game::BufferEnemyProgressionParameters>();
        cry->Radius = 3;
        cry->HpPct = 2;
        // Set after the walkers' copy of the row was pushed, so walkers carry no war cry and only
        // the shaman's copy does.
        row.ExtraParameters = cry;
        shamanRows.push_back(row);
    }
    auto& walkerTable = definitions.Add<game::EnemyProgressionConfig>("Progression_Walker");
    walkerTable.Enemy = "Walker";
    walkerTable.Data = walkerRows;
    auto& shamanTable = definitions.Add<game::EnemyProgressionConfig>("Progression_Shaman");
    shamanTable.Enemy = "Shaman";
    shamanTable.Data = shamanRows;
    // Built once both tables are in the definitions it is given.
    game::EnemiesEffectsContainer progression({}, definitions, context.Locks());

    auto& pistol = definitions.Add<game::RangeWeaponCharacteristic>("PistolWeapon");
    pistol.damage = 30;
    context.Equip(EquipType::MainWeapon, game::PartType::Weapon, {{game::ParamType::Damage, 30}}, "Pistol");
    game::PlayerCore& player = context.SpawnPlayer(200);
    // A live view of the player's effects and not a copy; the line on the automatic revive reads
    // it again near the end.
    const game::BoosterEffectList& held = player.PlayerBoosterEffectsHolder().Effects();
    for (const char* id : {"Booster_VeteranAfterWaves", "Booster_ShockwaveOnKills", "Booster_SecondWind",
                           "Booster_Shield", "Booster_LuckyShot", "Booster_CritFrost"})
        player.AddEffect(booster(id), 1, EquipType::None);
    Note("player holds " + std::to_string(held.size()) + " effects, shields " +
         WavesNumber(player.Health()->ShieldsValue()));

    // Runs on over all waves, unlike the hits and the received effects, which start from zero in
    // each.
    int kills = 0;
    auto killed = context.Subscriber<game::EnemyKilledEvent>().Subscribe(
        [&kills](const game::EnemyKilledEvent&) { ++kills; });
    game::BoosterEffectsApplier& applier = _field->Applier();
    game::UnitParameters& parameters = player.Parameters();
    // The hit rolls of this battle alone, so a second run rolls the same.
    engine::RandomGenerator rolls(7);

    for (int wave = 0; wave < 3; ++wave) {
        // Set before anything is spawned, so whatever asks for the current wave during the spawns
        // gets the right one.
        _services->wave = wave;
        std::vector<game::Enemy*> spawned;
        // Six walkers stand in a row 1.5 apart, from -3 to 4.5.
        for (int i = 0; i < 6; ++i)
            spawned.push_back(&_field->Target("Walker", static_cast<float>(i) * 1.5f - 3.0f, 6, 40));
        if (wave == 2) spawned.push_back(&_field->Target("Shaman", -3, 7, 40));
        // Each spawned enemy takes its wave's row from the providers.
        for (game::Enemy* enemy : spawned) {
            const game::EnemyBoosterData* row = progression.GetEnemyBoosterData(*enemy, wave);
            // Each entry pairs a booster with a stack count; entries without a booster are passed
            // over.
            for (const game::BoosterEffectInfo& info : progression.GetEnemyProgressionBoosters(*enemy, row))
                if (info.Booster) enemy->AddEffect(info.Booster, info.StackCount, EquipType::None);
        }
        // What the hits and kills put on the wave's enemies.
        std::map<std::string, int> received;
        // Filled after the progression effects went in, so those are not counted. Declared after
        // the map its handlers write to, and therefore destroyed before it.
        std::vector<engine::Subscription> watches;
        for (game::Enemy* enemy : spawned) {
            watches.push_back(enemy->BoosterEffectsHolder()->EffectAddedSub().Subscribe(
                [&received](const game::EffectAddedEvent& e) { ++received[e.BoosterEffect->Data().Id()]; }));
        }
        // Lets the scene run before health and stacks are read, so effects that need a frame to
        // act are included.
        _field->Run(0.1);
        game::Enemy& first = *spawned.front();
        // The maximum first: reading it brings the value to its share.
        const float walkerMax = first.Health()->MaxValue();
        Note("wave " + std::to_string(wave) + ": walker health " + WavesNumber(first.Health()->Value()) +
             "/" + WavesNumber(walkerMax));
        if (wave == 2) {
            // The shaman at (-3, 7) is 1 away from the first walker and about 6 from the fifth,
            // which stands outside the cry's radius of 3. Both walkers took the same wave row, so
            // the difference is what the cry added.
            const float near =
                WavesStacks(spawned[0]->BoosterEffectsHolder()->Effects(), "Booster_Enemy_Damage");
            const float far =
                WavesStacks(spawned[4]->BoosterEffectsHolder()->Effects(), "Booster_Enemy_Damage");
            Note("war cry: the walker beside the shaman has " + WavesNumber(near - far) +
                 " more damage stacks");
        }

        // The player's hits roll its weapon boosters, and every fourth is critical.
        int hits = 0;
        for (game::Enemy* enemy : spawned) {
            // The limit of 20 keeps the loop finite when an enemy cannot be brought down.
            for (int attempt = 0; attempt < 20 && enemy->IsAlive(); ++attempt) {
                // The count runs across the whole wave and not per enemy: if the first enemy falls
                // after three hits, the critical one lands first on the second.
                const bool critical = ++hits % 4 == 0;
                enemy->GetDamage(parameters.GetDamage(&pistol, EquipType::MainWeapon), 0, critical,
                                 game::DamageType::Weapon, "Pistol", "Player", &pistol,
                                 engine::Ref<game::Unit>(&player), EquipType::MainWeapon);
                // A killing hit rolls no weapon boosters and so leaves the generator where it was.
                // A change in damage therefore shifts the rolls that follow.
                if (enemy->IsAlive()) {
                    game::WeaponHitBoosters::ProcessHeldWeaponBoosters(player.ParamsModifier(), &pistol,
                                                                       applier, enemy->Transform().Position(),
                                                                       enemy, true, critical, rolls);
                }
            }
            // A frame between kills: a kill counter's blast comes a frame after its kill.
            _field->Run(0.02);
        }
        _field->Run(0.1);
        // Looking up an id that was not received inserts a zero, so it is logged as 0.
        Note("wave " + std::to_string(wave) + ": " + std::to_string(hits) + " hits, " +
             std::to_string(received["Booster_Enemy_Slow"]) + " slows, " +
             std::to_string(received["Booster_Bomb"]) + " bombs, " + std::to_string(kills) + " kills so far");
        // Published before the damage is read, so the next line shows what finishing this wave
        // brought the player.
        context.Publisher<game::WaveFinishedEvent>().Publish(
            game::WaveFinishedEvent{game::LevelMode::Main, wave});
        Note("after wave " + std::to_string(wave) + " the player deals " +
             WavesNumber(parameters.GetDamage(&pistol, EquipType::MainWeapon)));
    }
    _services->wave.reset();

    // The shield takes the first blows; when it breaks the player's health does, until the automatic
    // revive brings it back once.
    game::Enemy& brute = _field->Target("Brute", 0, 2, 500);
    // Names the brute as the attacker, so an effect that answers the striker, like the stun
    // checked below, has a target.
    auto strike = [&player, &brute](float damage) {
        player.GetDamage(damage, 0, false, game::DamageType::Weapon, "Claw", "Enemy", nullptr,
                         engine::Ref<game::Unit>(&brute), EquipType::None);
    };
    strike(30);
    Note("struck: shields " + WavesNumber(player.Health()->ShieldsValue()) + ", health " +
         WavesNumber(player.Health()->Value()));
    _field->Run(0.5);
    strike(30);
    Note("struck: shields " + WavesNumber(player.Health()->ShieldsValue()) + ", health " +
         WavesNumber(player.Health()->Value()));
    Note(
        "the broken shield stunned the brute: " +
        std::string(WavesStacks(brute.BoosterEffectsHolder()->Effects(), "Booster_Stun") > 0 ? "yes" : "no"));
    _field->Run(0.5);
    // 1000 is far more than the player has left. The line is written with no time advanced, so it
    // shows the state in which the blow itself left the player.
    strike(1000);
    Note("struck down: alive " + std::string(player.IsAlive() ? "yes" : "no") + ", health " +
         WavesNumber(player.Health()->Value()) + ", revives " + std::to_string(_services->revives));
    // Gives a spent revive effect time to leave the holder before it is looked up.
    _field->Run(0.5);
    Note("the automatic revive is " +
         std::string(WavesStacks(held, "Booster_SecondWind") > 0 ? "held" : "gone"));

    // Two level-ups asked for at once come one after the other.
    _services->since = static_cast<float>(engine::Time::TimeSinceStart());
    // Both go in with no time between them, so a difference in their recorded times comes from how
    // the grants are queued.
    player.AddEffect(booster("Booster_LevelUp"), 1, EquipType::None);
    player.AddEffect(booster("Booster_LevelUp"), 1, EquipType::None);
    _field->Run(1);
    // The grants gather in the services while the field runs and enter the log only here, in the
    // order they were given.
    for (const std::string& grant : _services->grants) Note(grant);
    return _log;
}

}  // namespace units_test
