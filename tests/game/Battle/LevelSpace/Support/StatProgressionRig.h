/*
 * Wires the real stat progression and experience controllers to a test player, with definitions
 * made in code. Member initialisers create the context, the player and the boosters; the
 * constructor body then adds the priced rows, fills the stat list, and builds the controller, a
 * child container and the stat texts on top of one another. A test works through the public
 * members, which share the same `stats` and `experience`.
 */
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/di/ContainerBuilder.h"
#include "engine/messaging/MessageBroker.h"
#include "game/Battle/Player/IdleStatUtil.h"
#include "game/Battle/Player/PlayerCore.h"
#include "game/Battle/RunRecord/Experience/IdleExperienceController.h"
#include "game/Battle/RunRecord/IdleProgressionController.h"
#include "game/Battle/Units/LazyPlayer.h"
#include "game/Core/App/Definitions/DefinitionTypeOf.h"
#include "game/Data/GameResources/ResourceDefinitions.h"
#include "game/Data/Idle/IdleParamsConfig.h"
#include "game/Data/Idle/IdleProgressionConfig.h"
#include "tests/game/Battle/Units/Support/TestBoosters.h"
#include "tests/game/Battle/Units/Support/UnitsTestContext.h"
#include "tests/game/Utils/Support/FakeLocalizationManager.h"

namespace levels_test_support {

// A run's stat progression over a player: three stats (damage of four rows, regen and health of one,
// each row priced 1 experience), the run's progression controller, the stat texts and 1000 experience.
struct StatProgressionRig {
    using Price = std::map<std::string, std::int32_t>;

    StatProgressionRig() {
        using namespace game;
        // Runs once for each progression kind, registering its definition type before rows of
        // those kinds are added below.
        ForEachIdleProgressionKind([]<class Kind>(int) { RegisterDefinitionType<Kind>(); });
        context.Definitions().Add<ExperienceResource>("Exp_Res");
        for (const char* id : {"d0", "d1", "d2", "d3"})
            context.Definitions().Add(
                id, std::make_shared<IdleDamageProgressionConfig>(1, Price{{"Exp_Res", 1}}));
        context.Definitions().Add("r0",
                                  std::make_shared<IdleRegenProgressionConfig>(2, Price{{"Exp_Res", 1}}));
        context.Definitions().Add("h0",
                                  std::make_shared<IdleMaxHpProgressionConfig>(3, Price{{"Exp_Res", 1}}));
        // The entries are filled out of order, but the index decides the place: damage is 0, regen
        // 1 and health 2.
        stats.Stats.resize(3);
        stats.Stats[2].Type = ParamType::MaxHealth;
        stats.Stats[2].PlayerBooster = &hp;
        stats.Stats[2].GoogleTableSheetId = "MaxHpProgression";
        stats.Stats[0].Type = ParamType::Damage;
        stats.Stats[0].PlayerBooster = &damage;
        stats.Stats[0].GoogleTableSheetId = "DamageProgression";
        stats.Stats[1].Type = ParamType::HealthChangeCount;
        stats.Stats[1].PlayerBooster = &regen;
        stats.Stats[1].GoogleTableSheetId = "RegenProgression";
        progression =
            std::make_unique<IdleProgressionController>(context.Definitions(), applied, stats, experience);
        // The child container offers the player and the controller to `lazy` and `util`, so it has
        // to be built after the controller and before those two.
        scope = context.Root().CreateChild([this](engine::ContainerBuilder& builder) {
            builder.RegisterInstance<IPlayer>(player);
            builder.RegisterInstance(*progression);
        });
        lazy = std::make_unique<LazyPlayer>(*scope);
        util = std::make_unique<IdleStatUtil>(*scope, stats, localization, *lazy);
        // Far more than the rows cost: all six together take 6, which leaves 994, so a lack of
        // experience does not get in a test's way.
        experience.AddExpDirectly(1000, false);
    }

    // Must stay the first member: the initialisers of the player and the boosters below use it,
    // and it is destroyed after everything built from it.
    units_test::UnitsTestContext context;
    game::PlayerCore& player = context.SpawnPlayer(100);
    game::ParamModificatorBoosterData& damage = units_test::ParamDefinition(
        context, "StatDamage", game::ParamType::Damage, game::ModificatorType::Pct, 0.05f);
    game::ParamModificatorBoosterData& regen = units_test::ParamDefinition(
        context, "StatRegen", game::ParamType::HealthChangeCount, game::ModificatorType::Abs, 12.5f);
    game::ParamModificatorBoosterData& hp = units_test::ParamDefinition(
        context, "StatHp", game::ParamType::MaxHealth, game::ModificatorType::Abs, 50);
    game::IdleParamsConfig stats;
    // Declared before `experience`, whose initialiser takes it.
    engine::MessageBroker<game::ExperienceCountChanged> experienceChanged;
    game::IdleExperienceController experience{experienceChanged};
    engine::MessageBroker<game::UpgradeAppliedEvent> applied;
    // From here on members are destroyed in reverse, `util` first, then `lazy`, `scope` and
    // `progression`, so each goes before what it was built on. Keep this order when adding
    // members.
    std::unique_ptr<game::IdleProgressionController> progression;
    std::unique_ptr<engine::Container> scope;
    std::unique_ptr<game::LazyPlayer> lazy;
    game::test::FakeLocalizationManager localization{{{"PerSecond", "{0}/s"}}};
    std::unique_ptr<game::IdleStatUtil> util;
};

}  // namespace levels_test_support
