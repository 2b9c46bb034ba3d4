/*
 * Builds a label's final string and writes it to whichever targets exist. Changes of key, prefix
 * or language all go through the virtual Localize, which looks the key up and passes the result to
 * ShowText.
 */
#include "game/Core/App/Localization/Components/LocalizedLabel.h"

namespace game {
namespace {

std::string WithLineBreaks(std::string text) {
    std::size_t at = 0;
    while ((at = text.find("\\n", at)) != std::string::npos) {
        text.replace(at, 2, "\n");
        // Steps past the break just written: in a\nb the match at 1 shrinks to one character and
        // the search resumes at 2, on the b.
        ++at;
    }
    return text;
}

}  // namespace

void LocalizedLabel::SetLocalizationKey(std::string key) {
    localizationKey = std::move(key);
    Localize();
}

std::string LocalizedLabel::Text() const {
    return localizationManager != nullptr ? localizationManager->Localize(localizationKey) : std::string();
}

void LocalizedLabel::SetPrefix(std::string prefix) {
    _prefix = std::move(prefix);
    Localize();
}

void LocalizedLabel::OnLanguageChanged(const LocalizationChanged&) {
    Localize();
}

void LocalizedLabel::Localize() {
    if (localizationKey.empty() || localizationManager == nullptr) return;
    ShowText(localizationManager->Localize(localizationKey));
}

void LocalizedLabel::ShowText(std::string text) {
    if (!_prefix.empty()) text.insert(0, _prefix);
    if (_suffix.Enabled()) text += _suffix.Value();
    engine::Text* canvas = canvasLabel.Get();
    engine::TextRenderer* world = worldLabel.Get();
    if (canvas != nullptr || world != nullptr) {
        text = WithLineBreaks(std::move(text));
        if (canvas != nullptr) canvas->SetText(text);
        if (world != nullptr) world->SetText(text);
    }
    // Comes last because `text` was converted in place above, so this target shares the line
    // breaks if that branch ran.
    if (engine::Text* plain = plainText.Get()) plain->SetText(text);
}

void LocalizedLabel::Reset() {
    for (engine::Text* text : GetObject().GetComponents<engine::Text>()) {
        engine::Ref<engine::Text>& target = text->RichText() ? canvasLabel : plainText;
        // Only an empty target is filled, so the first component of each kind wins.
        if (!target) target = engine::Ref<engine::Text>(text);
    }
    if (!worldLabel) worldLabel = engine::Ref<engine::TextRenderer>(GetComponent<engine::TextRenderer>());
}

void LocalizedLabel::Awake() {
    // One assigned target is enough to skip the search; the others then stay null.
    if (!canvasLabel && !worldLabel && !plainText) Reset();
    RuntimeLocalization::Awake();
}

}  // namespace game
