#pragma once

#include <string_view>

#include "game/Core/App/UI/Abstract/IUiWindow.h"
#include "game/UI/Framework/Idle/PopUps/PopUpTextPanel.h"

namespace game {

// The toast of the ad flow when no rewarded ad is ready; its text is set in its object template.
class NoAdPopUp : public PopUpTextPanel, public IUiWindow<NoAdPopUp> {
public:
    static constexpr std::string_view TypeName = "NoAdPopUp";

    engine::Component& WindowComponent() override { return *this; }
    void OnShow() override { ShowPopUp(); }

    template <class V>
    void Visit(V& v) {
        PopUpTextPanel::Visit(v);
    }
};

}  // namespace game
