#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"

namespace game {

// The two small windows of locked parts: each of their close buttons runs the window's closing step
// and hides it.
class LockedPartWindowBase : public engine::Component {
public:
    std::vector<engine::Ref<engine::Button>> _closeButtons;

    // The window's own closing step, then its object goes inactive.
    void Close();

    void Start() override;

    template <class V>
    void Visit(V& v) {
        v("_closeButtons", _closeButtons);
    }

protected:
    virtual void OnCloseAction() {}
};

}  // namespace game
