#pragma once

#include "engine/messaging/MessageBroker.h"
#include "game/Battle/Player/PlayerCore.h"
#include "game/Battle/Units/EnemyEvents.h"
#include "game/Battle/Units/LazyPlayer.h"
#include "game/Battle/Units/UnitEvents.h"
#include "game/Meta/AutoPlay/AutoSkillController.h"
#include "game/Meta/AutoPlay/Data/AutoPlayConfig.h"
#include "game/Progress/Levels/Events/LevelEvents.h"
#include "game/Progress/Levels/Pause/PauseManager.h"
#include "tests/game/Battle/Units/Support/UnitsTestContext.h"
#include "tests/game/Core/App/Meta/Support/MetaFakes.h"
#include "tests/game/Meta/AutoPlay/Support/AutoSkillFake.h"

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
