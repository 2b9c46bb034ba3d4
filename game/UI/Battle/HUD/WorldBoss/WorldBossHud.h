#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/async/ReactiveSubscription.h"
#include "engine/di/Injectable.h"
#include "engine/math/Color.h"
#include "engine/messaging/ISubscriber.h"
#include "engine/messaging/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/Battle/EffectCards/WorldBoss/WorldBossEvents.h"

namespace game {

class BattleRunData;
class Level;

// The world boss battle's HUD block: the seconds left (in the end colour for the last five), the damage
// total and the bonus-damage notice. On a level of another scenario it follows nothing.
class WorldBossHud : public engine::Component, public engine::Injectable<WorldBossHud> {
public:
    static constexpr std::string_view TypeName = "WorldBossHud";
    static constexpr std::int32_t EndColorSeconds = 5;

    engine::Ref<engine::Text> _time;
    engine::Ref<engine::Text> _totalDamage;
    engine::Ref<engine::SceneObject> _bonusIndicator;
    engine::Color _timeEndColor{1, 0.25f, 0.25f, 1};

    void Inject(Level* level, BattleRunData& battleRunData,
                engine::ISubscriber<WorldBossBonusDamageApplied>& bonusSubscriber);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The countdown text of `seconds`: a duration, coloured with `endColor` from EndColorSeconds down.
    static std::string TimeText(std::int32_t seconds, const engine::Color& endColor);

    template <class V>
    void Visit(V& v) {
        v("_time", _time);
        v("_totalDamage", _totalDamage);
        v("_bonusIndicator", _bonusIndicator);
        v("_timeEndColor", _timeEndColor);
    }

private:
    Level* _level = nullptr;
    BattleRunData* _battleRunData = nullptr;
    engine::ISubscriber<WorldBossBonusDamageApplied>* _bonusSubscriber = nullptr;
    std::optional<engine::ReactiveSubscription> _remainingSubscription;
    std::optional<engine::ReactiveSubscription> _damageSubscription;
    engine::Subscription _bonusSubscription;
};

}  // namespace game
