#pragma once

#include <string>
#include <string_view>

#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/Data/Booster/ModifyingParameters/ParamType.h"

namespace game {

class IDefinitionsProvider;
class ILocalizationManager;

// One line of the part info window: a stat with its icon, label and value, a line with a given icon
// and label, or a text-only line.
class StatDescription : public engine::Component, public engine::Injectable<StatDescription> {
public:
    static constexpr std::string_view TypeName = "StatDescription";

    engine::Ref<engine::SceneObject> _iconContainer;
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Text> _text;
    engine::Ref<engine::Text> _textVal;

    void Inject(IDefinitionsProvider* definitions, ILocalizationManager* localization) {
        _definitions = definitions;
        _localization = localization;
    }

    // Hides the line when the stat has no display entry; false then.
    bool SetStatValue(ParamType type, float value, bool isPct);
    void SetRawValue(const engine::SpritePtr& icon, std::string_view label, float value);
    void SetAdditionalInfo(std::string_view text);

    // The label for a parameter type: the localised "ParamType_<name>".
    static std::string ParamLabel(ILocalizationManager* localization, ParamType type);

    template <class V>
    void Visit(V& v) {
        v("_iconContainer", _iconContainer);
        v("_icon", _icon);
        v("_text", _text);
        v("_textVal", _textVal);
    }

private:
    void SetTexts(std::string_view label, std::string_view value);

    IDefinitionsProvider* _definitions = nullptr;
    ILocalizationManager* _localization = nullptr;
};

}  // namespace game
