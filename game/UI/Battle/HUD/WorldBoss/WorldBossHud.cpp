/*
 * Feeds the world boss display from three sources: remaining seconds, damage dealt and the
 * bonus-damage message. Inject only stores the sources, Awake hides the bonus notice, and Start
 * subscribes once it has found a world boss scenario, so Inject must come before Start. The
 * callbacks capture this component and are released in OnDestroy.
 */
#include "game/UI/Battle/HUD/WorldBoss/WorldBossHud.h"

#include "engine/core/TimeSpan.h"
#include "game/Battle/LevelSpace/Level.h"
#include "game/Battle/RunRecord/BattleRunData.h"
#include "game/Battle/WorldBoss/WorldBossLevelScenario.h"
#include "game/Utils/Extensions/FormatExtensions.h"

namespace game {

void WorldBossHud::Inject(Level* level, BattleRunData& battleRunData,
                          engine::ISubscriber<WorldBossBonusDamageApplied>& bonusSubscriber) {
    _level = level;
    _battleRunData = &battleRunData;
    _bonusSubscriber = &bonusSubscriber;
}

void WorldBossHud::Awake() {
    if (engine::SceneObject* indicator = _bonusIndicator.Get()) indicator->SetActive(false);
}

void WorldBossHud::Start() {
    // A null level and a level with another scenario both end here, before any subscription is
    // made.
    auto* scenario = _level ? dynamic_cast<WorldBossLevelScenario*>(_level->LevelScenario()) : nullptr;
    if (scenario == nullptr) return;
    _remainingSubscription =
        scenario->RemainingSeconds().SubscribeWithCurrent([this](const std::int32_t& seconds) {
            if (engine::Text* text = _time.Get()) text->SetText(TimeText(seconds, _timeEndColor));
        });
    _damageSubscription = _battleRunData->DamageDealt.SubscribeWithCurrent([this](const float& damage) {
        if (engine::Text* text = _totalDamage.Get()) text->SetText(FormatExtensions::Prettify(damage));
    });
    _bonusSubscription = _bonusSubscriber->Subscribe([this](const WorldBossBonusDamageApplied&) {
        // Nothing in this class hides the notice again, so repeated messages leave it on.
        if (engine::SceneObject* indicator = _bonusIndicator.Get()) indicator->SetActive(true);
    });
}

void WorldBossHud::OnDestroy() {
    _remainingSubscription.reset();
    _damageSubscription.reset();
    _bonusSubscription.Dispose();
}

std::string WorldBossHud::TimeText(std::int32_t seconds, const engine::Color& endColor) {
    const std::string clock = FormatExtensions::Prettify(engine::TimeSpan::FromSeconds(seconds), false);
    // The limit is inclusive: 6 is plain, while 5, 0 and anything below are coloured.
    return seconds <= EndColorSeconds ? FormatExtensions::Colorize(clock, endColor) : clock;
}

}  // namespace game
