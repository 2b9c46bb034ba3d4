/*
 * Joins the window's show parameters, its scene references and the property that tells others
 * whether it is shown. The manager-facing side is WindowComponent and SetParameters, while an
 * awaiting flow uses IsShown. Localization is a required dependency; the buff module is optional.
 */
#pragma once

#include <string_view>
#include <vector>

#include "engine/async/ReactiveProperty.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Core/App/Localization/Components/LocalizedTextFormat.h"
#include "game/Core/App/UI/Abstract/IUiWindow.h"
#include "game/UI/AdBuffs/AdBuffView.h"
#include "game/UI/Framework/Abstract/IAwaitableWindow.h"

namespace game {

class AdBuffModule;
class ILocalizationManager;

// Passed when the window is shown; true selects RegularKey and false selects BuffEndedKey.
struct AdBuffWindowShowData {
    bool RegularDescription = true;
};

// The ad buffs: one view per buff, and the regular description (filled with the longest time a buff
// can hold) or the one that says a buff has just ended. Closing destroys it; a flow may await its
// closing.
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
    engine::Ref<engine::Button> _bgBtn;
    LocalizedTextFormat _descriptionFormat;
    // Each view names its own buff by config, so the order here does not decide which service a
    // view gets.
    std::vector<engine::Ref<AdBuffView>> _buffs;

    // A null module leaves the views unbound and the duration text unfilled, but the description
    // is still localized.
    void Inject(ILocalizationManager& localization, AdBuffModule* adBuffModule = nullptr) {
        _localization = &localization;
        _adBuffModule = adBuffModule;
    }
    void OnLanguageChanged();

    engine::Component& WindowComponent() override { return *this; }
    engine::ReactiveProperty<bool>& IsShown() override { return _isShown; }
    void SetParameters(ShowData parameters) override;
    void Start() override;
    void Close();

    template <class V>
    void Visit(V& v) {
        v("_description", _description);
        v("_closeButton", _closeButton);
        v("_bgBtn", _bgBtn);
        v("_descriptionFormat", _descriptionFormat);
        v("_buffs", _buffs);
    }

private:
    ILocalizationManager* _localization = nullptr;
    AdBuffModule* _adBuffModule = nullptr;
    // Copied from the parameters and kept, so a later language change rebuilds the same
    // description.
    bool _useRegularDesc = true;
    // Handed out by reference through IsShown; Close sets it to false.
    engine::ReactiveProperty<bool> _isShown{false};
};

}  // namespace game
