#pragma once

#include <string_view>

#include "engine/di/Injectable.h"
#include "engine/scene/Ref.h"
#include "game/Battle/DamageAreas/DamageAreaHub.h"

namespace game {

class ObjectPool;

// A hub whose damage, size and lifetime (or attack interval) its spawner sets; its areas scale by the
// size. At the end of a lifetime it goes back to its pool (or is destroyed without one).
class OverridableDamageAreaHub : public DamageAreaHub {
public:
    static constexpr std::string_view TypeName = "OverridableDamageAreaHub";

    void Inject(LazyPlayer* player, EnemiesContainer* enemiesContainer, ObjectPool* pool);
    void InjectFrom(engine::Container& c) override { engine::detail::InjectMethod(*this, c); }

    // One tick a second of `dps` truncated, size `size` (also the local scale), for `lifetime` seconds of
    // game time.
    void OverrideValuesWithLifetime(float dps, float size, float lifetime);
    // Activates the hub: `dps` truncated every `attackInterval` seconds, size `size`; no lifetime.
    void OverrideValuesWithAttackInterval(float dps, float size, float attackInterval);
    float Size() const { return _size; }

    void Update() override;

    template <class V>
    void Visit(V& v) {
        DamageAreaHub::Visit(v);
        v("usePool", usePool);
    }

protected:
    bool IsInArea(DamageArea& area, const engine::Vector3& pos) override;

private:
    void ApplySize(float size);

    bool usePool = true;
    engine::Ref<ObjectPool> _pool;
    float _size = 1;
    // Seconds of game time left; below 0: no lifetime.
    float _lifetimeLeft = -1;
};

}  // namespace game
