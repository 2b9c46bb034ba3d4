#pragma once

#include <map>
#include <string_view>

#include "game/Core/App/Meta/States/StateBase.h"
#include "game/Data/LevelMode.h"

namespace game {

// Whether a progression mode's announcement was closed by the player.
struct ModePopUpStateData {
    bool IsShown = false;

    template <class V>
    void Visit(V& v) {
        v("IsShown", IsShown);
    }
};

// The announcements of progression modes that became available, by mode; an entry is added when its mode
// is first found unlocked and never removed.
class ModePopUpState final : public StateBase {
public:
    static constexpr std::string_view TypeName = "Meta.ModePopUp.ModePopUpState";

    std::map<LevelMode, ModePopUpStateData> Data;

    template <class V>
    void Visit(V& v) {
        v("Data", Data);
    }
};

}  // namespace game
