/*
 * Declares the two views that together present one stat of the golden upgrade: the row with level,
 * value and price, and the separate total. Both take their icon and value format once through
 * SetupStaticVisuals and their numbers through an update call. The owner pushes every change;
 * neither view fetches progress data or computes the multiplied total.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/di/Injectable.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Progress/GoldenUpgrade/Data/GoldenUpgradeResult.h"

namespace game {

class ILocalizationManager;

// One stat's row of the golden upgrade window: its icon and name, its level in the current golden
// level ("MAX" at the cap), its value without the multiplier, and the buy button with the price.
class GoldenStatUpgradeView : public engine::Component, public engine::Injectable<GoldenStatUpgradeView> {
public:
    static constexpr std::string_view TypeName = "GoldenStatUpgradeView";
    // Serves as localisation key and, without localisation, as the text shown.
    static constexpr std::string_view MaxKey = "MAX";

    engine::Ref<engine::Text> _nameText;
    engine::Ref<engine::Text> _levelText;
    engine::Ref<engine::Text> _valueText;
    engine::Ref<engine::Text> _priceText;
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Button> _buyButton;
    // Hidden at the maximum level, together with the price inside.
    engine::Ref<engine::SceneObject> _priceContainer;
    // Shown only when the result is exactly CanLevelUp.
    engine::Ref<engine::SceneObject> _badge;
    // A localisation key, not a format: the text found under it receives the level as {0}. It goes
    // through Visit, so a template can choose another key.
    std::string _levelFormatKey = "GoldenUpgradeWindow_Serving";
    engine::Color _notAffordableColor{0.95f, 0.3f, 0.3f, 1.0f};

    // The pointer may be null and is not owned, so a given manager must outlive this view.
    void Inject(ILocalizationManager* localization = nullptr) { _localization = localization; }
    void Start() override;

    // The view copies both the format and the key, so the caller's strings need not outlive the
    // call.
    void SetupStaticVisuals(std::string_view sprite, std::string_view valueFormat,
                            std::string_view statNameKey);
    void UpdateVisuals(std::int32_t level, float statValue, std::int32_t price,
                       GoldenUpgradeResult upgradeResult);
    // Replaces the previous action, unlike adding a listener, so setting it again does not make
    // one click buy twice. Whatever the action captures must stay valid as long as it is stored.
    void SetUpgradeAction(std::function<void()> action) { _action = std::move(action); }

    template <class V>
    void Visit(V& v) {
        // Only template fields are listed; the action, value format and name key are set at run
        // time.
        v("_nameText", _nameText);
        v("_levelText", _levelText);
        v("_valueText", _valueText);
        v("_priceText", _priceText);
        v("_icon", _icon);
        v("_buyButton", _buyButton);
        v("_priceContainer", _priceContainer);
        v("_badge", _badge);
        v("_levelFormatKey", _levelFormatKey);
        v("_notAffordableColor", _notAffordableColor);
    }

private:
    std::string Localize(std::string_view key) const;

    ILocalizationManager* _localization = nullptr;
    std::function<void()> _action;
    // The default writes the bare number, for example 1.5 as "1.5".
    std::string _valueFormat = "{0}";
    std::string _statNameKey;
};

// The stat's total with the multiplier beside its row.
class GoldenStatTotalValueView : public engine::Component,
                                 public engine::Injectable<GoldenStatTotalValueView> {
public:
    static constexpr std::string_view TypeName = "GoldenStatTotalValueView";

    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Text> _totalText;

    // No services are needed, since the total is a formatted number without localised words.
    void Inject() {}
    // Takes the same arguments as the row's method, so an owner can set up both views alike;
    // `statNameKey` is ignored.
    void SetupStaticVisuals(std::string_view sprite, std::string_view valueFormat,
                            std::string_view statNameKey);
    // Expects the finished total, multiplier included, and only formats it.
    void UpdateTotalValue(float statValue);

    template <class V>
    void Visit(V& v) {
        v("_icon", _icon);
        v("_totalText", _totalText);
    }

private:
    // Kept apart from the row's format, so each view has to be set up itself.
    std::string _valueFormat = "{0}";
};

}  // namespace game
