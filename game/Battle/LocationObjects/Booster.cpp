/*
 * Supplies what a booster pickup does when taken: Inject stores the services and links the
 * effects, and ActivateAction, called by the base class when the player is close, uses them.
 */
#include "game/Battle/LocationObjects/Booster.h"

#include "game/Battle/Player/PlayerCore.h"
#include "game/Battle/Units/Parameters/BoosterEffectsApplier.h"
#include "game/Core/Audio/ISoundPlayer.h"

namespace game {

void Booster::Inject(ISoundPlayer& audioPlayer, BoosterEffectsApplier& boosterEffectsApplier,
                     IDefinitionsProvider& definitions, IPrototypeProvider& prototypes) {
    _audioPlayer = &audioPlayer;
    _boosterEffectsApplier = &boosterEffectsApplier;
    // The base class loads its activation effect through this; without it ActivateBooster skips
    // that effect.
    SetPrototypes(&prototypes);
    for (DefinitionReference<BoosterEffectData>& effect : boosterEffects)
        effect.Link(definitions, TypeName, "boosterEffects");
}

void Booster::ActivateAction(PlayerCore& player) {
    // Sound and effects are independent: a missing clip or audio player does not stop the effects.
    if (!collectSoundClip.empty() && _audioPlayer) _audioPlayer->PlaySound(collectSoundClip, &GetTransform());
    if (!boosterEffects.empty() && _boosterEffectsApplier) {
        _boosterEffectsApplier->Process(
            target, GetTransform().Position(), &player, targetVariable,
            std::span<const DefinitionReference<BoosterEffectData>>(boosterEffects), 1);
    }
}

}  // namespace game
