#pragma once

#include "game/Battle/Boosters/BoosterEffects/Abstractions/BoosterVisual.h"
#include "game/Battle/Boosters/Data/HealthBoosters/ShieldsBoosterData.h"
#include "game/Battle/Units/DamageParams.h"
#include "game/Battle/Units/Parameters/BoosterEffect.h"
#include "game/Utils/Event.h"

namespace game {

class BoosterEffectsApplier;

// Gives its unit a shield of shieldsValueInPercentOfHp that regenerates from the first frame; each hit
// restarts the wait before regeneration, and each depletion applies the break boosters around the unit
// once. A new battle scene's unit gets a full shield; the time runs on.
class ShieldsBooster final : public TypedBoosterEffect<ShieldsBoosterData> {
public:
    ShieldsBooster(const ShieldsBoosterData& data, BoosterEffectsApplier* applier,
                   ILocksResolver& locksResolver)
        : TypedBoosterEffect(data, locksResolver, EquipType::None),
          _applier(applier),
          _hasTime(data.time > 0) {}
    ~ShieldsBooster() override;

    bool IsRegenerating() const { return _isRegenerating; }
    float TimeUntilRegen() const { return _timeUntilRegen; }

    int TimeLeft() const override;
    float NormalizedTime() const override;
    void Activate(Unit* unit) override;
    void Reactivate(Unit* unit, bool wasScopeChanged) override;
    void Stop(Unit* unit) override;
    bool Tick(Unit* unit, float deltaTime) override;
    void OnScopeChanged(Unit* unit, engine::Container& resolver) override;

private:
    void OnTakeDamage(const DamageParams& damage);
    void OnShieldsChanged(float value);
    // Shows a pooled look with its timer at 0.
    void Show(BoosterVisual& visual, const std::string& templateName, float& timer);
    static void RunTimer(BoosterVisual& visual, float& timer, float duration, float deltaTime);

    BoosterEffectsApplier* _applier;
    bool _hasTime;
    bool _active = false;
    float _timeLeft = 0;
    float _timeUntilRegen = 0;
    bool _isRegenerating = false;
    Unit* _unit = nullptr;
    BoosterVisual _regenVisual;
    float _regenTimer = 0;
    BoosterVisual _breakVisual;
    float _breakTimer = 0;
    Event<const DamageParams&>::Subscription _damageSub;
    Event<float, float, float, bool>::Subscription _shieldsSub;
};

// Refills restorePercent of its unit's shield at once, at each activation.
class RestoreShieldsBooster final : public TypedBoosterEffect<RestoreShieldsBoosterData> {
public:
    RestoreShieldsBooster(const RestoreShieldsBoosterData& data, ILocksResolver& locksResolver)
        : TypedBoosterEffect(data, locksResolver, EquipType::None) {}

    int TimeLeft() const override { return 0; }
    float NormalizedTime() const override { return 1; }
    void Activate(Unit* unit) override {
        if (CanApply()) Reactivate(unit, false);
    }
    void Reactivate(Unit* unit, bool wasScopeChanged) override;
    void Stop(Unit* unit) override { _visual.Release(unit); }
    bool Tick(Unit*, float) override { return false; }

private:
    BoosterVisual _visual;
};

}  // namespace game
