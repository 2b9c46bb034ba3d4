#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

class Enemy;

// Explodes its enemy once a lifetime has run out since it was enabled (turrets, timed summons).
class KillAfter : public engine::Component {
public:
    static constexpr std::string_view TypeName = "KillAfter";

    engine::Ref<Enemy> _enemy;

    float Lifetime() const { return _lifetime; }
    void SetLifetime(float lifetime) { _lifetime = lifetime; }
    float RemainingLifetime() const { return _remainingLifetime; }

    void OnEnable() override;
    void Update() override;

    template <class V>
    void Visit(V& v) {
        v("_enemy", _enemy);
        v("_lifetime", _lifetime);
    }

private:
    float _lifetime = 0;
    float _remainingLifetime = 0;
};

}  // namespace game
