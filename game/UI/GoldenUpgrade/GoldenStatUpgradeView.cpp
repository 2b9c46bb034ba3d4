/*
 * Fills the stat rows of the golden upgrade window and the views of their totals.
 * SetupStaticVisuals stores the value format that the later updates use, so it should run before
 * them; until then a value is written with the plain "{0}". The buy button only forwards its click
 * to the stored action, and the upgrade itself is left to whoever set that action.
 */
#include "game/UI/GoldenUpgrade/GoldenStatUpgradeView.h"

#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Utils/Extensions/FormatExtensions.h"
#include "game/Utils/Formatting/StringFormat.h"

namespace game {

void GoldenStatUpgradeView::Start() {
    if (engine::Button* button = _buyButton.Get())
        button->OnClick()
            .AddListener([this] {
                // The action is looked up at click time, so it may be set or replaced after Start;
                // with none set, a click does nothing.
                if (_action) _action();
            })
            .AddTo(DestroyCancellationToken());
}

std::string GoldenStatUpgradeView::Localize(std::string_view key) const {
    // Without localisation the key itself is shown.
    return _localization ? _localization->Localize(key) : std::string(key);
}

void GoldenStatUpgradeView::SetupStaticVisuals(std::string_view sprite, std::string_view valueFormat,
                                               std::string_view statNameKey) {
    if (engine::Image* icon = _icon.Get()) icon->SetSprite(sprite);
    _valueFormat = std::string(valueFormat);
    _statNameKey = std::string(statNameKey);
    // An empty key leaves the label as the template has it.
    if (engine::Text* name = _nameText.Get(); name && !_statNameKey.empty())
        name->SetText(Localize(_statNameKey));
}

void GoldenStatUpgradeView::UpdateVisuals(std::int32_t level, float statValue, std::int32_t price,
                                          GoldenUpgradeResult upgradeResult) {
    // At the cap the level label changes to the MAX text, and the price is hidden and no longer
    // updated. The stat value is still written.
    const bool maxed = upgradeResult == GoldenUpgradeResult::MaxLevelReached;
    if (engine::Text* text = _levelText.Get())
        text->SetText(maxed ? Localize(MaxKey) : StringFormat::Format(Localize(_levelFormatKey), {level}));
    if (engine::Text* text = _valueText.Get()) text->SetText(StringFormat::Format(_valueFormat, {statValue}));
    // Lack of money does not disable the button, so the action can also be called when the price
    // is too high.
    if (engine::Button* button = _buyButton.Get()) button->SetInteractable(!maxed);
    if (engine::SceneObject* badge = _badge.Get())
        badge->SetActive(upgradeResult == GoldenUpgradeResult::CanLevelUp);
    if (engine::SceneObject* container = _priceContainer.Get()) container->SetActive(!maxed);
    if (!maxed) {
        if (engine::Text* text = _priceText.Get()) {
            text->SetText(FormatExtensions::Prettify(price));
            // Compared as a whole value: only a result of exactly NotEnoughMoney colours the
            // price.
            text->SetColor(upgradeResult == GoldenUpgradeResult::NotEnoughMoney ? _notAffordableColor
                                                                                : engine::Color::White());
        }
    }
}

// The name key is left unnamed because this view has no name label.
void GoldenStatTotalValueView::SetupStaticVisuals(std::string_view sprite, std::string_view valueFormat,
                                                  std::string_view) {
    if (engine::Image* icon = _icon.Get()) icon->SetSprite(sprite);
    _valueFormat = std::string(valueFormat);
}

void GoldenStatTotalValueView::UpdateTotalValue(float statValue) {
    if (engine::Text* text = _totalText.Get()) text->SetText(StringFormat::Format(_valueFormat, {statValue}));
}

}  // namespace game
