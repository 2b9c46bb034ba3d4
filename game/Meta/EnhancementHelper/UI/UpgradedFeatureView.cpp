/*
 * Holds what both row kinds share: the locked or open look, the press handling, and two static
 * helpers that the window also uses for its overall rating. Inject supplies the services, then
 * Init may run any number of times on the same row, each time reading the lock state afresh.
 */
#include "game/Meta/EnhancementHelper/UI/UpgradedFeatureView.h"

#include <string>

#include "engine/core/Exceptions.h"
#include "engine/scene/RectTransform.h"
#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Core/App/Localization/LocalizationExtensions.h"
#include "game/Meta/EnhancementHelper/EnhancementHelper.h"
#include "game/Meta/EnhancementHelper/EnhancementHelperConfig.h"
#include "game/Utils/Formatting/StringFormat.h"

namespace game {

void UpgradedFeatureView::Inject(const EnhancementHelperConfig& config, EnhancementHelper& enhancementHelper,
                                 ILocalizationManager& localizationManager) {
    Config = &config;
    Helper = &enhancementHelper;
    LocalizationManager = &localizationManager;
}

void UpgradedFeatureView::Init(GameFeature feature, std::function<void()> onClick) {
    Feature = feature;
    std::int32_t wave = 0;
    _open = Helper->IsFeatureUnlocked(feature, wave);
    // Exactly one of the two looks is active, whichever way the row looked before.
    if (engine::SceneObject* locked = _locked.Get()) locked->SetActive(!_open);
    if (engine::SceneObject* unlocked = _unlocked.Get()) unlocked->SetActive(_open);
    if (!_open) {
        // The last wave to pass before the feature opens.
        if (engine::Text* text = _lockedText.Get()) {
            // The helper reports the wave at which the feature opens, and the text names the one
            // before it: a wave of 11 is shown as 10.
            text->SetText(
                StringFormat::Format(LocalizationManager->Localize(_lockedTextKey), {FormatArg(wave - 1)}));
        }
        // A closed row stops here, so its title, icon and callback are not touched.
        return;
    }
    if (engine::Text* title = _title.Get())
        title->SetText(LocalizationExtensions::Localize(feature, *LocalizationManager));
    if (engine::Image* icon = _icon.Get()) {
        // The first setting for the feature supplies the icon. A might feature that the settings
        // do not list keeps the sprite it has.
        for (const FeatureSetting& setting : Config->FeatureSettings) {
            if (setting.Feature != feature) continue;
            icon->SetSprite(setting.Icon);
            // The native size comes from the sprite, so the sprite has to be set first.
            icon->SetNativeSize();
            break;
        }
    }
    _onClick = std::move(onClick);
    // The window calls Init at each showing, so the listener is added just once; otherwise one
    // press would run the shortcut several times. It reads _onClick at the moment of the press,
    // which is how a later Init replaces the action without touching the button.
    if (engine::Button* button = _button.Get(); button && !_listening) {
        _listening = true;
        button->OnClick()
            .AddListener([this] {
                if (_onClick) _onClick();
            })
            .AddTo(DestroyCancellationToken());
    }
}

const EnhancementRankSettings& UpgradedFeatureView::RankSettings(const EnhancementHelperConfig& config,
                                                                 EnhancementRank rank) {
    for (const EnhancementRankSettings& settings : config.RankValues) {
        if (settings.Rank == rank) return settings;
    }
    throw engine::KeyNotFoundException("EnhancementHelperConfig.RankValues has no entry for " +
                                       engine::EnumToString(rank));
}

void UpgradedFeatureView::SetBarWidth(engine::Image& bar, float percent) {
    auto* rect = bar.GetObject().GetRectTransform();
    // A bar without a rect, or without a parent rect to measure against, keeps its width.
    if (!rect) return;
    auto* parent = rect->Parent() ? rect->Parent()->GetObject().GetRectTransform() : nullptr;
    if (!parent) return;
    // The percentage runs from 0 to 100, not 0 to 1: in a parent 200 wide, 25 gives 200 * 25 / 100
    // = 50.
    rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal,
                                    parent->GetRect().width * percent / 100.0f);
}

}  // namespace game
