/*
 * Binds each buff view to its service and keeps the window's description in the current language.
 * SetParameters chooses between the two descriptions, Start wires the close buttons and the views,
 * and both end by rebuilding the text, so the description is right whichever ran last.
 */
#include "game/UI/AdBuffs/AdBuffWindow.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Progress/AdBuffs/AdBuffModule.h"
#include "game/Utils/Extensions/FormatExtensions.h"

namespace game {

void AdBuffWindow::SetParameters(ShowData parameters) {
    _useRegularDesc = parameters.RegularDescription;
    OnLanguageChanged();
}

void AdBuffWindow::OnLanguageChanged() {
    if (_adBuffModule && _adBuffModule->Started() && _localization) {
        _descriptionFormat.SetText(_localization, {FormatExtensions::PrettifyShort(
                                                      _adBuffModule->GetBuffMaxDuration(), false, false)});
    }
    const std::string_view key = _useRegularDesc ? RegularKey : BuffEndedKey;
    if (engine::Text* text = _description.Get())
        text->SetText(_localization ? _localization->Localize(key) : std::string(key));
}

void AdBuffWindow::Start() {
    for (engine::Button* button : {_closeButton.Get(), _bgBtn.Get()})
        if (button) button->OnClick().AddListener([this] { Close(); }).AddTo(DestroyCancellationToken());
    if (_adBuffModule && _adBuffModule->Started()) {
        for (const auto& view : _buffs) {
            AdBuffView* shown = view.Get();
            // An empty slot or a view without a config is skipped; the other views are still set
            // up.
            if (shown && shown->_adBuffConfig.Get())
                shown->Setup(&_adBuffModule->GetBuffService(shown->_adBuffConfig.Get()->Id()));
        }
    }
    OnLanguageChanged();
}

void AdBuffWindow::Close() {
    if (!_isShown.Value() && !GetObject().ActiveSelf()) return;
    // Set before the object is destroyed, so whoever watches IsShown learns of the closing while
    // the window still exists.
    _isShown.SetValue(false);
    engine::Destroy(GetObject());
}

}  // namespace game
