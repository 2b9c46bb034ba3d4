#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "game/Core/App/UI/Abstract/IUiWindow.h"

namespace game {

// The hub's settings window: its panel of settings and the buttons that close it.
class SettingsWindow : public engine::Component, public IUiWindow<SettingsWindow> {
public:
    static constexpr std::string_view TypeName = "SettingsWindow";

    engine::Ref<engine::Button> _closeButton;
    engine::Ref<engine::Button> _backdrop;

    engine::Component& WindowComponent() override { return *this; }
    void Start() override;
    void Close() { GetObject().SetActive(false); }

    template <class V>
    void Visit(V& v) {
        v("_closeButton", _closeButton);
        v("_backdrop", _backdrop);
    }
};

}  // namespace game
