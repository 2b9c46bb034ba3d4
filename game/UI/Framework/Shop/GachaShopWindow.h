#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/di/Injectable.h"
#include "engine/messaging/ISubscriber.h"
#include "engine/messaging/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Progress/Economy/Shop/ShopSection.h"
#include "game/UI/Framework/Idle/Elements/ScrollRectWithVerticalLayoutGroup.h"
#include "game/UI/Framework/Idle/Meta/IMetaScreenTabContent.h"
#include "game/UI/Framework/Shop/ShopWindowEvents.h"

namespace game {

class IAnalyticsProvider;
class ResettableModule;
class ShopModule;

// The shop tab's page: one scrolling list of sections (free rewards, gems, coins, ...) whose cells sell
// the shop's items, the countdown to the daily refresh, and the pop-up about a missing ad. A section the
// list rests on when the page is left counts as seen for the rest of the run.
class GachaShopWindow : public engine::Component,
                        public engine::Injectable<GachaShopWindow>,
                        public IMetaScreenTabContent {
public:
    static constexpr std::string_view TypeName = "GachaShopWindow";
    // Seconds before a scroll to a section starts (the page lays itself out first).
    static constexpr float ScrollDelay = 0.1f;
    // How near the list's position must rest to a section's for the section to count as seen.
    static constexpr float SeenTolerance = 0.05f;

    struct Section {
        ShopSection _sectionType = ShopSection::None;
        engine::Ref<engine::RectTransform> _sectionRect;
        float normalisedScrollPos = 0;
        bool seen = false;

        template <class V>
        void Visit(V& v) {
            v("_sectionType", _sectionType);
            v("_sectionRect", _sectionRect);
        }
    };

    engine::Ref<engine::Text> _dailyRefreshTimer;
    std::vector<Section> _sectionsList;
    engine::Ref<ScrollRectWithVerticalLayoutGroup> _scroll;
    engine::Ref<engine::SceneObject> _noAdPopup;
    // Hides the pop-up about a missing ad.
    engine::Ref<engine::Button> _noAdPopupClose;

    void Inject(ResettableModule* resettable = nullptr, ShopModule* shop = nullptr,
                engine::ISubscriber<AdNotLoadedEvent>* adNotLoaded = nullptr,
                IAnalyticsProvider* analytics = nullptr, ILocalizationManager* localization = nullptr);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    // A ForceOpenShopTab: its section, unless None, is scrolled to.
    void Open(const IForceOpenTab& parameters) override;
    // Logs an error when the list has no section of that type.
    void OpenAndScrollTo(ShopSection section);
    void ShowNoAdPopup();
    void CheckShopSectionSeen(engine::Vector2 position);

    template <class V>
    void Visit(V& v) {
        v("_dailyRefreshTimer", _dailyRefreshTimer);
        v("_sectionsList", _sectionsList);
        v("_scroll", _scroll);
        v("_noAdPopup", _noAdPopup);
        v("_noAdPopupClose", _noAdPopupClose);
    }

private:
    void RefreshTimer();

    ResettableModule* _resettableModule = nullptr;
    ShopModule* _shopModule = nullptr;
    engine::ISubscriber<AdNotLoadedEvent>* _adPopupSub = nullptr;
    IAnalyticsProvider* _analyticsProvider = nullptr;
    ILocalizationManager* _localizationManager = nullptr;
    std::optional<engine::Subscription> _adSubscription;
    std::string _timerText;
};

}  // namespace game
