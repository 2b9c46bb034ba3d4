/*
 * Shows one localised text and deactivates the panel when either button is tapped. SetParameters
 * and a language change share one path, which looks up the kept key and writes the result.
 */
#include "game/UI/Framework/Idle/PopUps/InfoPopup.h"

#include "engine/scene/SceneObject.h"

namespace game {

void InfoPopup::SetParameters(ShowData parameters) {
    _parameters = std::move(parameters.LocalizationKey);
    // The handler ignores the message's content, so an empty one will do.
    OnLanguageChanged({});
}

void InfoPopup::OnLanguageChanged(const LocalizationChanged&) {
    if (!_parameters || !_localizationManager) return;
    if (engine::Text* text = _baseInfoText.Get()) text->SetText(_localizationManager->Localize(*_parameters));
}

void InfoPopup::Close() {
    GetObject().SetActive(false);
}

void InfoPopup::Start() {
    if (engine::Button* close = _close.Get())
        close->OnClick().AddListener([this] { Close(); }).AddTo(DestroyCancellationToken());
    if (engine::Button* backdrop = _modalBlocker.Get())
        backdrop->OnClick().AddListener([this] { Close(); }).AddTo(DestroyCancellationToken());
}

}  // namespace game
