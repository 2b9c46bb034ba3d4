/*
 * Runs the Gym page: Awake collects the feature cards, Start listens to the meta screen's tab
 * changes, and Open passes a navigation message to the matching card. Moving to another tab asks
 * every card to close its window. The texts depend on the language, so they are set on enabling
 * and again when it changes.
 */
#include "game/UI/Gym/GymWindow.h"

#include "engine/scene/SceneObject.h"
#include "game/Battle/RunAnalytics/AnalyticsUIExtensions.h"
#include "game/Core/App/Definitions/InvalidCastException.h"
#include "game/UI/Framework/Idle/Meta/ForceOpenTabs.h"
#include "game/UI/Framework/Idle/Meta/MetaScreen.h"
#include "game/UI/Gym/GymFeatureBase.h"
#include "game/Utils/Formatting/StringFormat.h"

namespace game {

void GymWindow::Inject(ILocalizationManager* localization, AnalyticsUIExtensions* windowAnalytics) {
    _localization = localization;
    _windowAnalytics = windowAnalytics;
    if (_localization)
        _languageChanges.emplace(_localization->SubscribeChanges(
            MessageHandler<LocalizationChanged>::Bind<&GymWindow::OnLanguageChanged>(*this)));
}

void GymWindow::Awake() {
    // Open and the tab callback both walk this list, so before Awake they find no cards and do
    // nothing.
    _features = GetObject().GetComponentsInChildren<GymFeatureBase>();
}

void GymWindow::Start() {
    _metaScreen = GetObject().GetComponentInParent<MetaScreen>(true);
    if (_metaScreen)
        _metaScreen->SubscribeTo(this, [this](MetaScreenTabType tab) {
            // _opened is set by the first OnEnable and stays set, so this only skips tab changes
            // from before the page was first shown. Cards without a shown window ignore TryClose.
            if (tab == MetaScreenTabType::Gym || !_opened) return;
            for (GymFeatureBase* feature : _features) feature->TryClose();
        });
}

void GymWindow::OnDestroy() {
    // The tab callback captures this page, so it is removed before the page goes.
    if (_metaScreen) _metaScreen->UnsubscribeFrom(this);
    _languageChanges.reset();
}

void GymWindow::OnEnable() {
    _opened = true;
    if (engine::ScrollRect* scroll = _scroll.Get()) scroll->SetVerticalNormalizedPosition(1.0f);
    if (_windowAnalytics) _windowAnalytics->TrackWindowOpened("GymWindow");
    RefreshComingSoon();
}

void GymWindow::Open(const IForceOpenTab& parameters) {
    const auto* open = dynamic_cast<const ForceOpenGymFeature*>(&parameters);
    if (!open) throw InvalidCastException("The Gym tab opens from a ForceOpenGymFeature only");
    // When no card has the requested feature, nothing opens and nothing is thrown.
    for (GymFeatureBase* feature : _features) {
        if (feature->FeatureType() == open->GymFeature) {
            feature->OpenWindow(open->OpenShop);
            return;
        }
    }
}

void GymWindow::RefreshComingSoon() {
    engine::Text* text = _comingSoonText.Get();
    if (!text || !_localization) return;
    text->SetText(StringFormat::Format(_localization->Localize("WaveLock"), {ComingSoonWave}));
}

}  // namespace game
