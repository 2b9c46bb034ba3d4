/*
 * Formats a localised text with the caller's values and writes it to one text component. Nothing
 * here listens for language changes, so the shown text stays until SetText is called again.
 */
#include "game/Core/App/Localization/Components/LocalizedTextFormat.h"

#include "engine/core/Log.h"
#include "game/Core/App/Localization/LocalizationExtensions.h"

namespace game {

engine::SceneObject* LocalizedTextFormat::TextObject() const {
    if (engine::Text* rich = _richText.Get()) return &rich->GetObject();
    if (engine::Text* plain = _plainText.Get()) return &plain->GetObject();
    return nullptr;
}

void LocalizedTextFormat::SetText(std::span<const FormatArg> values) {
    // While no service has been kept this passes null, which ends in one of the logged early
    // returns below.
    SetText(_localizationManager, values);
}

void LocalizedTextFormat::SetText(ILocalizationManager* localizationManager,
                                  std::span<const FormatArg> values) {
    // The first service given is kept, even if this call then finds no target; a different one
    // passed later serves only its own call.
    if (_localizationManager == nullptr) _localizationManager = localizationManager;
    engine::Text* target = _richText ? _richText.Get() : _plainText.Get();
    if (target == nullptr) {
        engine::Log::Warning("Text component in LocalizedTextFormat object is null");
        return;
    }
    if (localizationManager == nullptr) {
        engine::Log::Error("LocalizationManager is null");
        return;
    }
    target->SetText(LocalizationExtensions::FormatLocalized(
        localizationKey, localizationManager->Localize(localizationKey), values));
}

void LocalizedTextFormat::SetActive(bool value) {
    if (engine::SceneObject* object = TextObject()) object->SetActive(value);
}

}  // namespace game
