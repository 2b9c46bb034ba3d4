#pragma once

#include <string_view>

#include "engine/di/Injectable.h"
#include "engine/scene/Ref.h"
#include "game/Core/App/UI/Abstract/IUiWindow.h"
#include "game/UI/Framework/Idle/Elements/TabSystem/CustomToggle.h"
#include "game/UI/Framework/Inventory/LockedParts/LockedPartWindowBase.h"

namespace game {

class LockedPartsModule;

// What locking a part means, shown when a part is locked; closed with its don't-show-again toggle on,
// locking opens it no more.
class LockedPartInfoPopUpWindow : public LockedPartWindowBase,
                                  public IUiWindow<LockedPartInfoPopUpWindow>,
                                  public engine::Injectable<LockedPartInfoPopUpWindow> {
public:
    static constexpr std::string_view TypeName = "LockedPartInfoPopUpWindow";

    engine::Ref<CustomToggle> _dontShowToggle;

    void Inject(LockedPartsModule& lockedParts) { _lockedParts = &lockedParts; }
    engine::Component& WindowComponent() override { return *this; }

    template <class V>
    void Visit(V& v) {
        LockedPartWindowBase::Visit(v);
        v("_dontShowToggle", _dontShowToggle);
    }

protected:
    void OnCloseAction() override;

private:
    LockedPartsModule* _lockedParts = nullptr;
};

}  // namespace game
