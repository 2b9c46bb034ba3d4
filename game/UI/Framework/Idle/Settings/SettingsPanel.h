#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace game {

// The settings panel placed inside a screen; showing it activates its object.
class SettingsPanel : public engine::Component {
public:
    static constexpr std::string_view TypeName = "SettingsPanel";

    void Show();

    template <class V>
    void Visit(V&) {}
};

}  // namespace game
