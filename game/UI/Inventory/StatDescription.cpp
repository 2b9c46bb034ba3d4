/*
 * Fills one line of stat text in one of three ways: from a stat's definition entry, from a ready
 * icon and number, or from text alone. Each way first sets the icon container, then ends in
 * SetTexts, which writes both texts, so a reused line keeps no old value. References that are not
 * set are skipped.
 */
#include "game/UI/Inventory/StatDescription.h"

#include <cstdio>

#include "engine/serialization/EnumNames.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Data/Idle/IdleParamsConfig.h"
#include "game/Utils/Extensions/FormatExtensions.h"

namespace game {

std::string StatDescription::ParamLabel(ILocalizationManager* localization, ParamType type) {
    const std::string key = "ParamType_" + std::string(engine::EnumToString(type));
    std::string text;
    // An absent service, an unknown key and an empty translation all fall back to the bare enum
    // name, so the label is never a raw key.
    if (localization && localization->TryLocalize(key, text) && !text.empty()) return text;
    return std::string(engine::EnumToString(type));
}

bool StatDescription::SetStatValue(ParamType type, float value, bool isPct) {
    const StatParamConfig* entry = nullptr;
    if (_definitions) entry = _definitions->Get<IdleParamsConfig>().FindStat(type);
    if (!entry) {
        // The whole line goes, not just its icon, and the texts keep what they had.
        GetObject().SetActive(false);
        return false;
    }
    if (engine::SceneObject* container = _iconContainer.Get()) container->SetActive(true);
    if (engine::Image* icon = _icon.Get()) icon->SetSprite(entry->SmallIcon);
    std::string shown = FormatExtensions::Prettify(value, false, isPct);
    if (isPct) shown += "%";
    SetTexts(ParamLabel(_localization, type), shown);
    return true;
}

void StatDescription::SetRawValue(const engine::SpritePtr& icon, std::string_view label, float value) {
    if (engine::SceneObject* container = _iconContainer.Get()) container->SetActive(true);
    if (engine::Image* image = _icon.Get()) image->SetSprite(icon);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(value));
    std::string shown(buffer);
    while (!shown.empty() && shown.back() == '0') shown.pop_back();
    if (!shown.empty() && shown.back() == '.') shown.pop_back();
    SetTexts(label, shown);
}

void StatDescription::SetAdditionalInfo(std::string_view text) {
    if (engine::SceneObject* container = _iconContainer.Get()) container->SetActive(false);
    SetTexts(text, "");
}

void StatDescription::SetTexts(std::string_view label, std::string_view value) {
    if (engine::Text* text = _text.Get()) text->SetText(label);
    if (engine::Text* text = _textVal.Get()) text->SetText(value);
}

}  // namespace game
