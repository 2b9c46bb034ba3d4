#pragma once

#include <string_view>

#include "engine/async/ReactiveProperty.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Core/App/UI/Abstract/IUiWindow.h"
#include "game/UI/Framework/Abstract/IAwaitableWindow.h"

namespace game {

class ILocalizationManager;

struct AdBuffWindowShowData {
    bool RegularDescription = true;
};

// The ad-buff offer: the regular description, or the one that says a buff has just ended. Closing
// destroys it; a flow may await its closing.
class AdBuffWindow : public engine::Component,
                     public IUiWindow<AdBuffWindow, AdBuffWindowShowData>,
                     public IAwaitableWindow,
                     public engine::Injectable<AdBuffWindow> {
public:
    static constexpr std::string_view TypeName = "AdBuffWindow";
    static constexpr std::string_view RegularKey = "AdBuffWindow_DescRegular";
    static constexpr std::string_view BuffEndedKey = "AdBuffWindow_DescBuffEnded";
    using ShowData = AdBuffWindowShowData;

    engine::Ref<engine::Text> _description;
    engine::Ref<engine::Button> _closeButton;

    void Inject(ILocalizationManager& localization) { _localization = &localization; }

    engine::Component& WindowComponent() override { return *this; }
    engine::ReactiveProperty<bool>& IsShown() override { return _isShown; }
    void SetParameters(ShowData parameters) override;
    void Start() override;
    void Close();

    template <class V>
    void Visit(V& v) {
        v("_description", _description);
        v("_closeButton", _closeButton);
    }

private:
    ILocalizationManager* _localization = nullptr;
    engine::ReactiveProperty<bool> _isShown{false};
};

}  // namespace game
