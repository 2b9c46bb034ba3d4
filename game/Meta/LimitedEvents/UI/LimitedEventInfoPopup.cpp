/*
 * Turns a tab and a page into a localisation key and shows the text for it. SetParameters stores
 * the key and calls the language handler, so the first display and a later language change take
 * the same path.
 */
#include "game/Meta/LimitedEvents/UI/LimitedEventInfoPopup.h"

#include "engine/scene/SceneObject.h"

namespace game {

// Raffle and Shop give "LimitedEvents_Raffle_Shop_Info"; renaming an enumerator therefore changes
// the key that is looked up.
std::string LimitedEventInfoPopup::KeyOf(LimitedEventTab tab, LimitedEventSubTab subTab) {
    return "LimitedEvents_" + std::string(engine::EnumName(tab)) + "_" +
           std::string(engine::EnumName(subTab)) + "_Info";
}

void LimitedEventInfoPopup::SetParameters(ShowData parameters) {
    _key = KeyOf(parameters.TabType, parameters.SubTabType);
    _hasParameters = true;
    OnLanguageChanged({});
}

void LimitedEventInfoPopup::OnLanguageChanged(const LocalizationChanged&) {
    if (!_hasParameters || !_localizationManager) return;
    if (engine::Text* text = _baseInfoText.Get()) text->SetText(_localizationManager->Localize(_key));
}

void LimitedEventInfoPopup::Close() {
    GetObject().SetActive(false);
}

void LimitedEventInfoPopup::Start() {
    // Closing only deactivates the object, so the listeners are tied to its destruction and still
    // work when it is shown again.
    if (engine::Button* close = _close.Get())
        close->OnClick().AddListener([this] { Close(); }).AddTo(DestroyCancellationToken());
    if (engine::Button* backdrop = _modalBlocker.Get())
        backdrop->OnClick().AddListener([this] { Close(); }).AddTo(DestroyCancellationToken());
}

}  // namespace game
