#pragma once

#include "engine/messaging/MessageBroker.h"
#include "game/AutoPlay/AutoSkillController.h"
#include "game/AutoPlay/Data/AutoPlayConfig.h"
#include "game/Levels/Events/LevelEvents.h"
#include "game/Levels/Pause/PauseManager.h"
#include "game/Units/Enemies/EnemyEvents.h"
#include "game/Units/Players/LazyPlayer.h"
#include "game/Units/Players/PlayerCore.h"
#include "game/Units/UnitEvents.h"
#include "tests/game/AutoPlay/Support/AutoSkillFake.h"
#include "tests/game/Core/Meta/Support/MetaFakes.h"
#include "tests/game/Units/Support/UnitsTestContext.h"

namespace auto_play_test {

// A player of 100 health with what the automatic skill controller is injected with; its skills are
// AutoSkillFakes, whose rule the controller reads. The caller injects the controller.
struct AutoSkillRig {
    AutoSkillRig() {
        controller.Rules = [](const game::AutoSkillController::ActiveSkill& s) {
            return static_cast<const AutoSkillFake&>(s).rule;
        };
    }

    units_test::UnitsTestContext context;
    game::PlayerCore& player = context.SpawnPlayer(100);
    engine::MessageBroker<game::DamageReceiveEvent> damage;
    engine::MessageBroker<game::EnemyKilledEvent> killed;
    engine::MessageBroker<game::GameOnPauseEvent> paused;
    meta_test_support::FakeAnalyticsProvider analytics;
    game::PauseManager pause{paused, analytics, context.World().Loop()};
    game::LazyPlayer lazy{context.Root()};
    game::AutoPlayConfig config;
    game::AutoSkillController controller;
};

}  // namespace auto_play_test
