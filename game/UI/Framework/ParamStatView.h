#pragma once

#include <string>
#include <string_view>

#include "engine/di/Injectable.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

struct EffectToApply;
class IdleParamsConfig;
class ILocalizationManager;

// One lasting effect as a stat line: the parameter's small icon, the signed value ("+12%") and the
// parameter's name (with the enemies' faction for an effect aimed at them), in the active or the
// inactive look. Effects that modify no parameter leave the line as it is.
class ParamStatView : public engine::Component, public engine::Injectable<ParamStatView> {
public:
    static constexpr std::string_view TypeName = "ParamStatView";

    engine::Ref<engine::SceneObject> _bgInactive;
    engine::Ref<engine::SceneObject> _bgActive;
    engine::Ref<engine::Image> _statIcon;
    engine::Ref<engine::Text> _statText;
    engine::Ref<engine::Text> _orderNumberText;
    bool _valueOnly = false;
    engine::Color _activeColor{1, 1, 1, 1};
    engine::Color _inactiveColor{0.55f, 0.57f, 0.62f, 1};
    engine::Color _orderNumberActiveColor{1, 1, 1, 1};
    engine::Color _orderNumberInactiveColor{0.55f, 0.57f, 0.62f, 1};

    void Inject(ILocalizationManager* localization = nullptr, IdleParamsConfig* paramConfig = nullptr) {
        _localization = localization;
        _paramConfig = paramConfig;
    }

    void SetUp(const EffectToApply& stat, bool active);
    // The same with the line's 1-based order number.
    void SetUp(const EffectToApply& stat, bool active, int orderNumber);
    virtual void SetText(const std::string& paramText, const std::string& value, bool isActive);
    void RecolorBackground(const engine::Color& inactive, const engine::Color& active);

    // The signed value of the effect at its stacks, at most two decimals, with its percent sign.
    static std::string ValueText(const EffectToApply& stat);

    template <class V>
    void Visit(V& v) {
        v("_bgInactive", _bgInactive);
        v("_bgActive", _bgActive);
        v("_statIcon", _statIcon);
        v("_statText", _statText);
        v("_orderNumberText", _orderNumberText);
        v("_valueOnly", _valueOnly);
        v("_activeColor", _activeColor);
        v("_inactiveColor", _inactiveColor);
        v("_orderNumberActiveColor", _orderNumberActiveColor);
        v("_orderNumberInactiveColor", _orderNumberInactiveColor);
    }

private:
    ILocalizationManager* _localization = nullptr;
    IdleParamsConfig* _paramConfig = nullptr;
};

}  // namespace game
