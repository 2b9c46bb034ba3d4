#include "game/UI/AdBuffs/AdBuffWindow.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"

namespace game {

void AdBuffWindow::SetParameters(ShowData parameters) {
    const std::string_view key = parameters.RegularDescription ? RegularKey : BuffEndedKey;
    if (engine::Text* text = _description.Get())
        text->SetText(_localization ? _localization->Localize(key) : std::string(key));
}

void AdBuffWindow::Start() {
    if (engine::Button* button = _closeButton.Get())
        button->OnClick().AddListener([this] { Close(); }).AddTo(DestroyCancellationToken());
}

void AdBuffWindow::Close() {
    if (!_isShown.Value() && !GetObject().ActiveSelf()) return;
    _isShown.SetValue(false);
    engine::Destroy(GetObject());
}

}  // namespace game
