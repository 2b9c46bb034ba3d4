#pragma once

#include <string>
#include <string_view>

#include "game/Core/App/UI/Abstract/IUiWindow.h"
#include "game/Core/App/UI/Abstract/IUiWindowParams.h"
#include "game/UI/Framework/Idle/PopUps/PopUpTextPanel.h"

namespace game {

class PopUpWithParamsShowData;

// A toast of a localised format filled with one value (a locked feature, a missing resource). The
// value is shown as written: it cannot open rich-text markup.
class PopUpWithParams : public PopUpTextPanel, public IUiWindow<PopUpWithParams, PopUpWithParamsShowData> {
public:
    static constexpr std::string_view TypeName = "PopUpWithParams";
    using ShowData = PopUpWithParamsShowData;

    engine::Component& WindowComponent() override { return *this; }
    void SetParameters(ShowData parameters) override;
    void OnShow() override { ShowPopUp(); }

    template <class V>
    void Visit(V& v) {
        PopUpTextPanel::Visit(v);
    }
};

class PopUpWithParamsShowData : public IUiWindowParams<PopUpWithParams, PopUpWithParamsShowData> {
public:
    PopUpWithParamsShowData(std::string localizationKey, std::string value)
        : LocalizationKey(std::move(localizationKey)), Value(std::move(value)) {}

    std::string LocalizationKey;
    std::string Value;
};

}  // namespace game
