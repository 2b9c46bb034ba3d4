#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Core/App/Localization/Abstractions/ILocalizedObject.h"
#include "game/UI/Framework/Idle/Meta/IMetaScreenTabContent.h"

namespace game {

class AnalyticsUIExtensions;
class GymFeatureBase;
class MetaScreen;

// The Gym tab's page: a scrolling column of the feature cards, a card for the features still to come
// and a quote line. A navigation message opens its feature's card; leaving the tab closes any feature
// window it opened.
class GymWindow : public engine::Component,
                  public engine::Injectable<GymWindow>,
                  public IMetaScreenTabContent,
                  public ILocalizedObject {
public:
    static constexpr std::string_view TypeName = "GymWindow";
    // The wave the card of the features still to come names.
    static constexpr int ComingSoonWave = 1500;

    engine::Ref<engine::ScrollRect> _scroll;
    engine::Ref<engine::Text> _comingSoonText;

    void Inject(ILocalizationManager* localization = nullptr,
                AnalyticsUIExtensions* windowAnalytics = nullptr);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;
    // A ForceOpenGymFeature opens the first card of its feature. Throws InvalidCastException for any
    // other message.
    void Open(const IForceOpenTab& parameters) override;
    void OnLanguageChanged(const LocalizationChanged&) override { RefreshComingSoon(); }

    const std::vector<GymFeatureBase*>& Features() const { return _features; }
    bool Opened() const { return _opened; }

    template <class V>
    void Visit(V& v) {
        v("_scroll", _scroll);
        v("_comingSoonText", _comingSoonText);
    }

private:
    void RefreshComingSoon();

    ILocalizationManager* _localization = nullptr;
    AnalyticsUIExtensions* _windowAnalytics = nullptr;
    std::vector<GymFeatureBase*> _features;
    MetaScreen* _metaScreen = nullptr;
    bool _opened = false;
    std::optional<ILocalizationManager::Subscription> _languageChanges;
};

}  // namespace game
