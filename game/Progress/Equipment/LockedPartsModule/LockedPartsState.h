#pragma once

#include <set>
#include <string_view>

#include "engine/core/Guid.h"
#include "game/Core/App/Meta/States/StateBase.h"

namespace game {

// The owned items the player locked against recycling, by their GUIDs (an item later removed from the
// wallet keeps its entry), and whether the lock's information pop-up is switched off.
class LockedPartsState final : public StateBase {
public:
    static constexpr std::string_view TypeName = "Meta.LockedPartsModule.LockedPartsState";

    bool DontShowInfoPopUp = false;
    std::set<engine::Guid> LockedParts;

    template <class V>
    void Visit(V& v) {
        v("DontShowInfoPopUp", DontShowInfoPopUp);
        v("LockedParts", LockedParts);
    }
};

}  // namespace game
