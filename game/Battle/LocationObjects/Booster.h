#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/di/Injectable.h"
#include "game/Battle/LocationObjects/LocationObject.h"
#include "game/Core/App/Definitions/DefinitionReference.h"
#include "game/Data/Booster/Abstractions/BoosterEffectData.h"
#include "game/Data/Booster/Abstractions/BoostersForTargets.h"

namespace game {

class BoosterEffectsApplier;
class IDefinitionsProvider;
class ISoundPlayer;

// The booster pickup: on activation it plays its sound and applies its effects (one stack) to its
// target. Made through the container, never pooled.
class Booster final : public LocationObject, public engine::Injectable<Booster> {
public:
    static constexpr std::string_view TypeName = "Booster";

    // Links the effect list; an unknown id fails naming it.
    void Inject(ISoundPlayer& audioPlayer, BoosterEffectsApplier& boosterEffectsApplier,
                IDefinitionsProvider& definitions, IPrototypeProvider& prototypes);
    void InjectFrom(engine::Container& c) override { engine::detail::InjectMethod(*this, c); }

    bool UsePool() const override { return false; }
    void ActivateAction(PlayerCore& player) override;

    template <class V>
    void Visit(V& v) {
        LocationObject::Visit(v);
        v("collectSoundClip", collectSoundClip);
        v("boosterEffects", boosterEffects);
        v("target", target);
        v("targetVariable", targetVariable);
    }

    std::string collectSoundClip;
    std::vector<DefinitionReference<BoosterEffectData>> boosterEffects;
    BoosterTarget target = BoosterTarget::Player;
    float targetVariable = 0;

private:
    ISoundPlayer* _audioPlayer = nullptr;
    BoosterEffectsApplier* _boosterEffectsApplier = nullptr;
};

}  // namespace game
