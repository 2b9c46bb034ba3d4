#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class ParticleSystem;

// Pulls the particles of the particle systems added to it toward its object (a resource counter
// that flying coins reach). A particle `delay` seconds old begins to fly straight at the attractor's
// current position and reaches it `duration` seconds later, unless its lifetime ends first; on
// arrival it is removed from its system and OnAttracted is raised, once per particle. Runs after
// every frame's other updates, on each system's own time (scaled or unscaled, times its simulation
// speed). Systems are added and removed by reference; a destroyed one is dropped. Main thread.
class ParticleAttractor : public Component {
public:
    static constexpr std::string_view TypeName = "ParticleAttractor";

    // Adding a system twice keeps one entry.
    void AddParticleSystem(ParticleSystem& system);
    // False when it was not added.
    bool RemoveParticleSystem(ParticleSystem& system);
    int ParticleSystemCount() const;

    float Delay() const { return _delay; }
    void SetDelay(float seconds) { _delay = seconds; }
    float Duration() const { return _duration; }
    void SetDuration(float seconds) { _duration = seconds; }

    // Raised once per particle that arrives, after the frame's arrivals have left their systems.
    UiEvent<>& OnAttracted() { return _onAttracted; }

    void LateUpdate() override;

    template <class V>
    void Visit(V& v) {
        v("delay", _delay);
        v("duration", _duration);
    }

private:
    std::vector<Ref<ParticleSystem>> _systems;
    UiEvent<> _onAttracted;
    float _delay = 0.3f;
    float _duration = 0.6f;
};

}  // namespace engine
