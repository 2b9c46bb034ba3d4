#pragma once

#include <string_view>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/vfx/ParticleSystem.h"

namespace engine {

// Shows the particle system of its object (and those of its children) inside a canvas, among the
// UI: the backend draws its particles in canvas units, their size times Scale. Positions are not
// scaled, so that an attractor in the same canvas (ParticleAttractor) meets them. Main thread.
class UiParticleEffect : public Component {
public:
    static constexpr std::string_view TypeName = "UiParticleEffect";

    // The particle system on its object, or nullptr.
    ParticleSystem* System() const;

    // Plays the system and those of its children.
    void Play();
    // Stops them, clearing their particles unless told to let them finish.
    void Stop(ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmittingAndClear);

    const Vector3& Scale() const { return _scale; }
    void SetScale(const Vector3& scale) { _scale = scale; }

    template <class V>
    void Visit(V& v) {
        v("scale", _scale);
    }

private:
    Vector3 _scale{1.0f};
};

}  // namespace engine
