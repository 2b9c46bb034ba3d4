#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/Battle/Units/HealthFeedback.h"
#include "game/Battle/Units/UnitAnimationInterfaces.h"

namespace game {

class ISoundPlayer;

// A unit's sounds: each operation plays a random name of its list as a sound effect, and blocks that
// list for a short time so that repeated hits do not stack up the same sound.
class UnitSoundPlayer : public engine::Component,
                        public engine::Injectable<UnitSoundPlayer>,
                        public ISoundPlayerForAttack,
                        public ISoundPlayerForHealth {
public:
    static constexpr std::string_view TypeName = "UnitSoundPlayer";
    // Seconds a list stays blocked after it played.
    static constexpr float _soundBlockPlayTime = 0.075f;

    std::vector<std::string> _moveSoundNames;
    std::vector<std::string> _attackSoundNames;
    std::vector<std::string> _attackStartSoundNames;
    std::vector<std::string> _reloadSoundNames;
    std::vector<std::string> _hitSoundNames;
    std::vector<std::string> _hitAcidSoundNames;
    std::vector<std::string> _deathSoundNames;
    std::vector<std::string> _brutalDeathSound;

    void Inject(ISoundPlayer* soundPlayer);

    // The weapon's attack sounds when it has any, else the unit's.
    void PlayAttackSound(const BaseWeaponCharacteristics* weapon) override;
    void PlayAttackSound();
    void PlayStartAttackSound() override;
    void PlayReloadSound();
    void PlayHitSound() override;
    void PlayAcidHitSound() override;
    void PlayDeathSound() override;
    // The brutal death sounds when configured, else the death sounds.
    void PlayBrutalDeathSound() override;
    void PlayMoveSound();
    // One of `names`, as the other lists play theirs.
    void TryPlayOneOfSounds(const std::vector<std::string>& names) { Play(names); }

    template <class V>
    void Visit(V& v) {
        v("_moveSoundNames", _moveSoundNames);
        v("_attackSoundNames", _attackSoundNames);
        v("_attackStartSoundNames", _attackStartSoundNames);
        v("_reloadSoundNames", _reloadSoundNames);
        v("_hitSoundNames", _hitSoundNames);
        v("_hitAcidSoundNames", _hitAcidSoundNames);
        v("_deathSoundNames", _deathSoundNames);
        v("_brutalDeathSound", _brutalDeathSound);
    }

private:
    // Nothing for an empty or blocked list, or an empty name; else the sound plays and the list is blocked.
    void Play(const std::vector<std::string>& sounds);

    // The scene scope's player, which outlives the scene's units.
    ISoundPlayer* _soundPlayer = nullptr;
    // The lists blocked now, with the time each is free again.
    struct Blocked {
        const std::vector<std::string>* sounds;
        double until;
    };
    std::vector<Blocked> _blockedSoundGroups;
};

}  // namespace game
