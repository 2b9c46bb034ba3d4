#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "game/Core/App/UI/Abstract/IUIOverridePrefabName.h"
#include "game/Core/App/UI/Abstract/IUiWindow.h"
#include "game/Core/App/UI/Abstract/IUiWindowParams.h"
#include "game/Meta/AppliedEffects/AppliedEffectViews.h"

namespace engine {
class Container;
}

namespace game {

class ILocksResolver;
class AppliedEffectsWindowShowData;

// The list of the parameter effects a feature grants, broken down per weapon and enemy tag, merged,
// filtered by their conditions and sorted; its rows are kept and re-filled on every showing.
class AppliedEffectsWindow : public engine::Component,
                             public IUiWindow<AppliedEffectsWindow, AppliedEffectsWindowShowData>,
                             public engine::Injectable<AppliedEffectsWindow> {
public:
    static constexpr std::string_view TypeName = "AppliedEffectsWindow";
    using ShowData = AppliedEffectsWindowShowData;

    engine::Ref<AppliedEffectView> _template;
    engine::Ref<engine::RectTransform> _holder;
    std::vector<engine::Ref<engine::Button>> _closeButtons;

    void Inject(engine::Container& objectResolver, ILocksResolver& locksResolver) {
        _objectResolver = &objectResolver;
        _locksResolver = &locksResolver;
    }
    engine::Component& WindowComponent() override { return *this; }
    void SetParameters(ShowData data) override;
    void Close() { GetObject().SetActive(false); }
    // The rows made so far, shown or not.
    const std::vector<engine::Ref<AppliedEffectView>>& Views() const { return _views; }

    void Start() override;

    template <class V>
    void Visit(V& v) {
        v("_template", _template);
        v("_holder", _holder);
        v("_closeButtons", _closeButtons);
    }

private:
    engine::Container* _objectResolver = nullptr;
    ILocksResolver* _locksResolver = nullptr;
    std::vector<std::unique_ptr<ParamModificatorEffectInfo>> _effects;
    std::vector<engine::Ref<AppliedEffectView>> _views;
};

// What the window shows, in the class's template or another one ("TreeAppliedEffectsWindow").
class AppliedEffectsWindowShowData
    : public IUiWindowParams<AppliedEffectsWindow, AppliedEffectsWindowShowData>,
      public IUIOverridePrefabName {
public:
    AppliedEffectsWindowShowData(std::vector<const IAppliedEffectInfo*> effects,
                                 std::string overridePrefabName = {})
        : Effects(std::move(effects)), _overridePrefabName(std::move(overridePrefabName)) {}

    // Owned by the caller until the window has been shown.
    std::vector<const IAppliedEffectInfo*> Effects;
    const std::string& OverridePrefabName() const override { return _overridePrefabName; }

private:
    std::string _overridePrefabName;
};

}  // namespace game
