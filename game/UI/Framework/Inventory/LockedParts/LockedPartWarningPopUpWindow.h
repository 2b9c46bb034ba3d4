#pragma once

#include <string_view>

#include "game/Core/App/UI/Abstract/IUiWindow.h"
#include "game/UI/Framework/Inventory/LockedParts/LockedPartWindowBase.h"

namespace game {

// The warning that a locked part cannot be used up, opened when the player picks one as upgrade
// material; its texts are in its object template.
class LockedPartWarningPopUpWindow : public LockedPartWindowBase,
                                     public IUiWindow<LockedPartWarningPopUpWindow> {
public:
    static constexpr std::string_view TypeName = "LockedPartWarningPopUpWindow";

    engine::Component& WindowComponent() override { return *this; }

    template <class V>
    void Visit(V& v) {
        LockedPartWindowBase::Visit(v);
    }
};

}  // namespace game
