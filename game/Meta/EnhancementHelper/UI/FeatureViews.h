#pragma once

#include <string_view>

#include "engine/di/Container.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Meta/EnhancementHelper/EnhancementRank.h"
#include "game/Meta/EnhancementHelper/UI/UpgradedFeatureView.h"

namespace game {

class MightService;

// A row of the progress tab: the feature's rank, coloured, and a bar filled to its percentage.
class EnhancedFeatureView : public UpgradedFeatureView {
public:
    static constexpr std::string_view TypeName = "EnhancedFeatureView";

    engine::Ref<engine::Text> _ratingText;
    engine::Ref<engine::Image> _rating;

    EnhancementEvaluation UpdateRating();

    template <class V>
    void Visit(V& v) {
        UpgradedFeatureView::Visit(v);
        v("_ratingText", _ratingText);
        v("_rating", _rating);
    }
};

// A row of the might tab: the feature's share of the might.
class MightFeatureView : public UpgradedFeatureView {
public:
    static constexpr std::string_view TypeName = "MightFeatureView";

    engine::Ref<engine::Text> _mightScore;

    void Inject(const EnhancementHelperConfig& config, EnhancementHelper& enhancementHelper,
                ILocalizationManager& localizationManager, MightService& mightService) {
        UpgradedFeatureView::Inject(config, enhancementHelper, localizationManager);
        _mightService = &mightService;
    }
    void InjectFrom(engine::Container& resolver) override;

    void UpdateMight();

    template <class V>
    void Visit(V& v) {
        UpgradedFeatureView::Visit(v);
        v("_mightScore", _mightScore);
    }

private:
    MightService* _mightService = nullptr;
};

}  // namespace game
