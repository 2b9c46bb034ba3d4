/*
 * Each play method passes one list of names to Play, which draws a name at random and then blocks
 * that list. Blocks go by the list's address, not its contents, so a weapon's attack sounds and
 * the unit's own do not hold each other back.
 */
#include "game/Battle/Units/UnitSoundPlayer.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/random/Random.h"
#include "game/Core/Audio/ISoundPlayer.h"
#include "game/Data/Weapons/BaseWeaponCharacteristics.h"

namespace game {

void UnitSoundPlayer::Inject(ISoundPlayer* soundPlayer) {
    _soundPlayer = soundPlayer;
}

void UnitSoundPlayer::Play(const std::vector<std::string>& sounds) {
    if (sounds.empty()) return;
    const double now = engine::Time::TimeSinceStart();
    // Expired blocks go first, so the loop below meets live ones only: a list played at 10.000 is
    // silent at 10.050 and free again at 10.080.
    std::erase_if(_blockedSoundGroups, [now](const Blocked& b) { return b.until <= now; });
    for (const Blocked& blocked : _blockedSoundGroups) {
        if (blocked.sounds == &sounds) return;
    }
    const std::string& name =
        sounds[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(sounds.size())))];
    // Drawing an empty name leaves the list unblocked, so the next call may draw again at once.
    if (name.empty()) return;
    if (_soundPlayer != nullptr) _soundPlayer->PlaySound(name, nullptr);
    _blockedSoundGroups.push_back({&sounds, now + _soundBlockPlayTime});
}

void UnitSoundPlayer::PlayAttackSound(const BaseWeaponCharacteristics* weapon) {
    Play(weapon && !weapon->attackSounds.empty() ? weapon->attackSounds : _attackSoundNames);
}

void UnitSoundPlayer::PlayAttackSound() {
    Play(_attackSoundNames);
}
void UnitSoundPlayer::PlayStartAttackSound() {
    Play(_attackStartSoundNames);
}
void UnitSoundPlayer::PlayReloadSound() {
    Play(_reloadSoundNames);
}
void UnitSoundPlayer::PlayHitSound() {
    Play(_hitSoundNames);
}
void UnitSoundPlayer::PlayAcidHitSound() {
    Play(_hitAcidSoundNames);
}
void UnitSoundPlayer::PlayDeathSound() {
    Play(_deathSoundNames);
}

void UnitSoundPlayer::PlayBrutalDeathSound() {
    Play(_brutalDeathSound.empty() ? _deathSoundNames : _brutalDeathSound);
}

void UnitSoundPlayer::PlayMoveSound() {
    Play(_moveSoundNames);
}

}  // namespace game
