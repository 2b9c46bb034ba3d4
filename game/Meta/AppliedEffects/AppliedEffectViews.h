/*
 * Rows that accept an effect record through a common interface and put its texts and icon on
 * screen. SetUp narrows the record to the row's own kind, then calls the virtual
 * SetAppliedEffectInfo, which writes the texts and asks the virtual GetIcon for a sprite. The
 * concrete rows replace just the steps that differ: one the icon lookup, the other the icon lookup
 * and a background tint. Their Inject fills _localization, so it has to run before SetUp for the
 * texts to be written.
 */
#pragma once

#include <string_view>

#include "engine/di/Injectable.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/Core/App/Definitions/InvalidCastException.h"
#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Meta/AppliedEffects/IAppliedEffectInfo.h"
#include "game/Meta/AppliedEffects/ParamModificatorEffectInfo.h"

namespace game {

class IdleParamsConfig;

// One row of the applied-effects window.
class AppliedEffectView : public engine::Component {
public:
    // The rows below read the record during the call and keep no pointer to it, so it need not
    // outlive the call.
    virtual void SetUp(const IAppliedEffectInfo& effect) = 0;
    // Also shows the active or the inactive look.
    virtual void SetUp(const IAppliedEffectInfo& effect, bool active) = 0;
};

// A row for records of kind T: the description, the value and the icon of the record.
template <class T>
class TypedAppliedEffectView : public AppliedEffectView {
public:
    engine::Ref<engine::SceneObject> _inactive;
    engine::Ref<engine::SceneObject> _active;
    engine::Ref<engine::Text> _desc;
    engine::Ref<engine::Text> _value;
    engine::Ref<engine::Image> _icon;

    // Throws InvalidCastException for a record of another kind.
    void SetUp(const IAppliedEffectInfo& effect) override { SetAppliedEffectInfo(Cast(effect)); }
    void SetUp(const IAppliedEffectInfo& effect, bool active) override {
        SetAppliedEffectInfo(Cast(effect), active);
    }

    // Each reference may be unset, and a missing text or image skips its own step alone. Without a
    // localisation manager both texts keep what they had, and when GetIcon returns false the image
    // keeps its present sprite.
    virtual void SetAppliedEffectInfo(const T& info) {
        if (_localization) {
            const auto [desc, value] = info.ToString(*_localization);
            if (engine::Text* text = _desc.Get()) text->SetText(desc);
            if (engine::Text* text = _value.Get()) text->SetText(value);
        }
        engine::SpritePtr icon;
        if (engine::Image* image = _icon.Get(); image && GetIcon(info, icon)) image->SetSprite(icon);
    }
    // Goes through the virtual one-argument form first, so an override such as the tree row's tint
    // applies here too. The two objects are then switched in opposite directions: active true
    // shows _active and hides _inactive.
    virtual void SetAppliedEffectInfo(const T& info, bool active) {
        SetAppliedEffectInfo(info);
        if (engine::SceneObject* inactive = _inactive.Get()) inactive->SetActive(!active);
        if (engine::SceneObject* shown = _active.Get()) shown->SetActive(active);
    }
    // The result tells whether icon was filled. This default leaves it untouched and returns
    // false, so a row kind without icons needs no override.
    virtual bool GetIcon(const T& info, engine::SpritePtr& icon) const {
        (void)info;
        (void)icon;
        return false;
    }

    template <class V>
    void Visit(V& v) {
        v("_inactive", _inactive);
        v("_active", _active);
        v("_desc", _desc);
        v("_value", _value);
        v("_icon", _icon);
    }

protected:
    // Protected because the template has no Inject of its own; each concrete row sets it in its
    // own.
    ILocalizationManager* _localization = nullptr;

private:
    // The pointer form of dynamic_cast yields null on a mismatch, which is turned into the game's
    // own exception. Derived records pass: a tree record fits a ParamEffectView, while a plain
    // parameter record does not fit a TreeEffectView.
    static const T& Cast(const IAppliedEffectInfo& effect) {
        const auto* typed = dynamic_cast<const T*>(&effect);
        if (!typed) throw InvalidCastException("The applied-effect row takes no record of this kind");
        return *typed;
    }
};

// A parameter record's row; without an icon of its own the record shows its stat's icon.
class ParamEffectView : public TypedAppliedEffectView<ParamModificatorEffectInfo>,
                        public engine::Injectable<ParamEffectView> {
public:
    static constexpr std::string_view TypeName = "ParamEffectView";

    void Inject(ILocalizationManager* localization, IdleParamsConfig* paramConfig) {
        _localization = localization;
        _paramConfig = paramConfig;
    }
    bool GetIcon(const ParamModificatorEffectInfo& info, engine::SpritePtr& icon) const override;

private:
    IdleParamsConfig* _paramConfig = nullptr;
};

// A talent-tree record's row, tinted when the bonus matches the equipment.
class TreeEffectView : public TypedAppliedEffectView<TreeParamModificatorEffectInfo>,
                       public engine::Injectable<TreeEffectView> {
public:
    static constexpr std::string_view TypeName = "TreeEffectView";

    engine::Ref<engine::Image> _background;
    engine::Color _regularColor{1, 1, 1, 1};
    engine::Color _synergyColor{1, 0.85f, 0.3f, 1};

    void Inject(ILocalizationManager* localization) { _localization = localization; }
    using TypedAppliedEffectView::SetAppliedEffectInfo;
    // Overriding one overload hides the other of the same name; the using declaration above keeps
    // the form with the active flag callable on this type.
    void SetAppliedEffectInfo(const TreeParamModificatorEffectInfo& info) override;
    bool GetIcon(const TreeParamModificatorEffectInfo& info, engine::SpritePtr& icon) const override;

    template <class V>
    void Visit(V& v) {
        // Visit is not virtual and this one hides the base's, so the base fields have to be
        // visited explicitly.
        TypedAppliedEffectView::Visit(v);
        v("_background", _background);
        v("_regularColor", _regularColor);
        v("_synergyColor", _synergyColor);
    }
};

}  // namespace game
