/*
 * Draws a talent node's icons, level text and state background. SetUp replaces the sprites and tap
 * action, then hands the numbers to UpdateState, which can also be called alone when just the
 * progress changes. The level and maximum are kept so that a language change can rebuild the text
 * without new data.
 */
#include "game/UI/TreeProgression/TreeAbilityUI.h"

#include <utility>

#include "game/Utils/Formatting/StringFormat.h"

namespace game {

void TreeAbilityUI::Inject(ILocalizationManager* localization) {
    _localization = localization;
    if (_localization)
        _languageChanges.emplace(_localization->SubscribeChanges(
            MessageHandler<LocalizationChanged>::Bind<&TreeAbilityUI::OnLanguageChanged>(*this)));
}

void TreeAbilityUI::SetUp(engine::SpritePtr activeIcon, engine::SpritePtr inactiveIcon, bool opened,
                          std::int32_t level, std::int32_t maximum, std::function<void()> onTap) {
    if (engine::Button* button = _button.Get()) {
        // Old listeners go first, so a repeated SetUp does not run several actions per tap.
        button->OnClick().RemoveAllListeners();
        if (onTap) button->OnClick().AddListener(std::move(onTap)).AddTo(DestroyCancellationToken());
    }
    if (engine::Image* icon = _activeIcon.Get()) icon->SetSprite(std::move(activeIcon));
    if (engine::Image* icon = _inactiveIcon.Get()) icon->SetSprite(std::move(inactiveIcon));
    UpdateState(opened, level, maximum);
}

void TreeAbilityUI::UpdateState(bool opened, std::int32_t level, std::int32_t maximum) {
    using State = TreeProgressionModule::AbilityState;
    _level = level;
    _maximum = maximum;
    UpdateLevelText();
    // Not opened wins over the level: a closed node at 5 of 5 is Inactive, an opened one
    // Completed, and 3 of 5 Active.
    _state = !opened ? State::Inactive : level == maximum ? State::Completed : State::Active;
    for (const AbilityUI& entry : _states)
        if (engine::SceneObject* background = entry.Background.Get())
            background->SetActive(entry.State == _state);
    if (engine::Image* icon = _inactiveIcon.Get()) icon->GetObject().SetActive(!opened);
    if (engine::Image* icon = _activeIcon.Get()) icon->GetObject().SetActive(opened);
}

void TreeAbilityUI::UpdateLevelText() {
    engine::Text* text = _levelText.Get();
    if (!text || !_level || !_maximum) return;
    // Level 3 of 5 gives "3/5" with the default format; that text then fills the localized
    // pattern.
    std::string value = StringFormat::Format(_formatLvl, {*_level, *_maximum});
    if (_formatLocalizedLevelText && _localization)
        value = StringFormat::Format(_localization->Localize(LevelKey), {value});
    text->SetText(value);
}

}  // namespace game
