#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/Battle/Enemies/AI/StatesData/UltWeaponCharacteristicsData.h"
#include "game/Battle/Weapons/DamageAreaTweaker.h"
#include "game/Utils/Event.h"

namespace game {

class Unit;

// The octopus's ultimate: a row of damage waves, each an area that grows from nothing at its wave's
// speed for its lifetime, the next one starting after its wave's pause (so waves overlap). One row at
// a time. Main thread.
class OctopusUltimateWeaponHelper : public engine::Component {
public:
    static constexpr std::string_view TypeName = "OctopusUltimateWeaponHelper";

    // One per wave, in wave order.
    std::vector<engine::Ref<DamageAreaTweaker>> _waveAreaTweakers;
    // Raised as each wave starts.
    Event<const UltWeaponCharacteristicsData&> OnWaveFired;

    // Binds wave i to controller i, switched off. Throws ArgumentException when the waves and the
    // controllers differ in number. `token`: the owner's end.
    void Initialize(std::vector<UltWeaponCharacteristicsData> weapons, engine::CancellationToken token,
                    Unit& owner);
    // Fires the waves in order; done when the last pause ends. Refused (logged) before Initialize and
    // while a row runs.
    engine::Task<void> Fire();
    bool IsFiring() const { return _isFiring; }
    bool IsInitialized() const { return _isInitialized; }

    // Grows the active areas.
    void FixedUpdate() override;
    void OnDestroy() override;

    template <class V>
    void Visit(V& v) {
        v("_waveAreaTweakers", _waveAreaTweakers);
    }

private:
    engine::Task<void> EndWaveAfter(DamageAreaTweaker& wave, float lifetime, engine::CancellationToken token);

    std::vector<UltWeaponCharacteristicsData> _weapons;
    engine::CancellationToken _token;
    std::unique_ptr<engine::CancellationTokenSource> _currentWaveCts;
    bool _isFiring = false;
    bool _isInitialized = false;
};

}  // namespace game
