#pragma once

#include <string>
#include <string_view>

#include "engine/async/ReactiveProperty.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "game/Core/App/UI/Abstract/IUIOverridePrefabName.h"
#include "game/Core/App/UI/Abstract/IUiWindow.h"
#include "game/UI/Framework/Abstract/IAwaitableWindow.h"

namespace game {

// The announcement of a progression mode that became available; each mode has a template of its own.
struct ModePopUpWindowShowData final : IUIOverridePrefabName {
    std::string overridePrefabName;
    const std::string& OverridePrefabName() const override { return overridePrefabName; }
};

// A pop-up with one button that closes it; a flow awaits its closing.
class ModePopUpWindow : public engine::Component,
                        public IUiWindow<ModePopUpWindow, ModePopUpWindowShowData>,
                        public IAwaitableWindow {
public:
    static constexpr std::string_view TypeName = "ModePopUpWindow";
    using ShowData = ModePopUpWindowShowData;

    engine::Ref<engine::Button> _button;

    engine::Component& WindowComponent() override { return *this; }
    engine::ReactiveProperty<bool>& IsShown() override { return _isShown; }
    void SetParameters(ShowData) override {}
    void Start() override;
    // IsShown false, then the window's object is destroyed.
    void Close();

    template <class V>
    void Visit(V& v) {
        v("_button", _button);
    }

private:
    engine::ReactiveProperty<bool> _isShown{false};
};

}  // namespace game
