/*
 * Gathers the parts of a character body in one component, so that other code reaches the animator,
 * sounds, effects, weapon point and renderer through it. The references are filled through Visit,
 * and the getters only resolve them.
 */
#pragma once

#include <string_view>

#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/Battle/Player/Character/CharacterAnimator.h"
#include "game/Battle/Player/Character/CharacterSoundPlayer.h"
#include "game/Battle/Units/UnitEffectPlayer.h"
#include "game/Utils/Event.h"

namespace game {

// On the root of a character body seated on the chair: its animator, sounds and effects.
class Character : public engine::Component {
public:
    static constexpr std::string_view TypeName = "Character";

    // This and the getters below may return null when the reference is not set, so callers check
    // the result.
    CharacterAnimator* Animator() const { return _animator.Get(); }
    // The method has the same name as its return type, so inside the class the type needs its
    // namespace.
    game::CharacterSoundPlayer* CharacterSoundPlayer() const { return _characterSoundPlayer.Get(); }
    UnitEffectPlayer* CharacterEffectPlayer() const { return _characterEffectPlayer.Get(); }
    engine::Transform* WeaponPoint() const { return _weaponPoint.Get(); }
    engine::Renderer* Renderer() const { return _renderer.Get(); }

    Event<int, int> OnSkillChargeChanged;

    // Passes on the five references under their field names; the event is left out.
    template <class V>
    void Visit(V& v) {
        v("_animator", _animator);
        v("_characterSoundPlayer", _characterSoundPlayer);
        v("_characterEffectPlayer", _characterEffectPlayer);
        v("_weaponPoint", _weaponPoint);
        v("_renderer", _renderer);
    }

private:
    engine::Ref<CharacterAnimator> _animator;
    engine::Ref<game::CharacterSoundPlayer> _characterSoundPlayer;
    engine::Ref<UnitEffectPlayer> _characterEffectPlayer;
    engine::Ref<engine::Transform> _weaponPoint;
    engine::Ref<engine::Renderer> _renderer;
};

}  // namespace game
