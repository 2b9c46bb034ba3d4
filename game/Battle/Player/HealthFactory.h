#pragma once

#include <memory>

namespace engine {
class Container;
}

namespace game {

class Health;
class IAnimatorForHealth;
class IEffectPlayerForHealth;
class ISoundPlayerForHealth;
class Unit;

// Picks the kind of health a unit gets: the player's (the shielded kind with the shielded-health skill),
// the world boss's, or the plain one.
class HealthFactory {
public:
    // `resolver` is the unit's scope; the feedback players may be null.
    static std::unique_ptr<Health> CreateHealth(Unit& unit, float currentValue, IAnimatorForHealth* animator,
                                                ISoundPlayerForHealth* soundPlayer,
                                                IEffectPlayerForHealth* effectPlayer,
                                                engine::Container& resolver);
};

}  // namespace game
