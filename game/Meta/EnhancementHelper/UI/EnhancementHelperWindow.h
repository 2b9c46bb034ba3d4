#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/di/Injectable.h"
#include "engine/messaging/IPublisher.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Core/App/UI/Abstract/IUiWindow.h"
#include "game/Meta/EnhancementHelper/EnhancementRank.h"
#include "game/Meta/EnhancementHelper/UI/EnhancementHelperTab.h"
#include "game/Meta/EnhancementHelper/UI/FeatureViews.h"
#include "game/Progress/StatChange/GameFeature.h"

namespace engine {
class Container;
}

namespace game {

class ChapterPassModule;
class EnhancementHelper;
class EnhancementHelperConfig;
class IForceOpenTab;
class MightService;
class UiWindowsManager;
struct EnhancementRankSettings;
struct LocalizationChanged;

// The enhancement advisor: a progress tab rating each advised feature with the average of the open
// ones, and a might tab with each feature's share and the total. An open row leads to the screen where
// its feature is improved. Rows are built at the first showing and refreshed at every later one; a
// language change destroys the window, so the next showing builds it with the new texts.
class EnhancementHelperWindow : public engine::Component,
                                public engine::Injectable<EnhancementHelperWindow>,
                                public IUiWindow<EnhancementHelperWindow> {
public:
    static constexpr std::string_view TypeName = "EnhancementHelperWindow";

    engine::Ref<engine::Text> _ratingText;
    std::string _ratingTextKey;
    engine::Ref<engine::Image> _rating;
    engine::Ref<EnhancedFeatureView> _enhancedFeatureView;
    engine::Ref<MightFeatureView> _mightFeatureView;
    engine::Ref<engine::Image> _tierIconTotal;
    engine::Ref<engine::Image> _tierIconTab;
    engine::Ref<engine::Image> _tierIconTabActive;
    std::vector<engine::Ref<engine::Button>> _closeButtons;
    std::vector<EnhancementHelperTab> _tabs;
    engine::Ref<engine::Text> _totalMight;

    void Inject(const EnhancementHelperConfig& config, engine::Container& objectResolver,
                EnhancementHelper& enhancementHelper, ILocalizationManager& localizationManager,
                UiWindowsManager& uiWindowsManager, engine::IPublisher<IForceOpenTab>& openTabPublisher,
                MightService& mightService, ChapterPassModule& chapterPassModule);

    engine::Component& WindowComponent() override { return *this; }
    void OnShow() override;
    void OnDestroy() override;

    void UpdateEvaluation();
    void UpdateMight();
    void UpdateAverage(EnhancementEvaluation evaluation);
    void SetRankText(EnhancementRank rank, const EnhancementRankSettings& settings);
    // Throws ArgumentOutOfRangeException ("feature") for a value outside GameFeature.
    void Redirect(GameFeature feature);
    void Close();
    void ForceLocalization(const LocalizationChanged& changed);
    void CreateTabSystem();

    EnhancementHelperTabSystem* TabSystem() const { return _tabSystem.get(); }
    // The rows in their display order.
    const std::vector<EnhancedFeatureView*>& ProgressRows() const { return _progressOrder; }
    const std::vector<MightFeatureView*>& MightRows() const { return _mightOrder; }

    template <class V>
    void Visit(V& v) {
        v("_ratingText", _ratingText);
        v("_ratingTextKey", _ratingTextKey);
        v("_rating", _rating);
        v("_enhancedFeatureView", _enhancedFeatureView);
        v("_mightFeatureView", _mightFeatureView);
        v("_tierIconTotal", _tierIconTotal);
        v("_tierIconTab", _tierIconTab);
        v("_tierIconTabActive", _tierIconTabActive);
        v("_closeButtons", _closeButtons);
        v("_tabs", _tabs);
        v("_totalMight", _totalMight);
    }

private:
    // The first showing: tabs, buttons, the language subscription, the tier emblems and the rows.
    void Build();
    template <class TView>
    TView& MakeRow(TView& rowTemplate);

    const EnhancementHelperConfig* _config = nullptr;
    engine::Container* _objectResolver = nullptr;
    EnhancementHelper* _enhancementHelper = nullptr;
    ILocalizationManager* _localizationManager = nullptr;
    UiWindowsManager* _uiWindowsManager = nullptr;
    engine::IPublisher<IForceOpenTab>* _openTabPublisher = nullptr;
    MightService* _mightService = nullptr;
    ChapterPassModule* _chapterPassModule = nullptr;

    std::map<GameFeature, EnhancedFeatureView*> _featureViews;
    std::map<GameFeature, MightFeatureView*> _mightFeatureViews;
    std::vector<EnhancedFeatureView*> _progressOrder;
    std::vector<MightFeatureView*> _mightOrder;
    std::unique_ptr<EnhancementHelperTabSystem> _tabSystem;
    std::optional<ILocalizationManager::Subscription> _localizationSubscription;
    bool _built = false;
};

}  // namespace game
