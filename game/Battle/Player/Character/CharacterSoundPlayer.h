#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/Battle/Units/UnitSoundPlayer.h"

namespace game {

// The seated character's sounds, with the ones its assets may play when it appears.
class CharacterSoundPlayer : public UnitSoundPlayer {
public:
    static constexpr std::string_view TypeName = "CharacterSoundPlayer";

    std::vector<std::string> _enableCharacterSoundNames;

    void PlayEnableCharacterSound() { TryPlayOneOfSounds(_enableCharacterSoundNames); }

    template <class V>
    void Visit(V& v) {
        UnitSoundPlayer::Visit(v);
        v("_enableCharacterSoundNames", _enableCharacterSoundNames);
    }
};

}  // namespace game
