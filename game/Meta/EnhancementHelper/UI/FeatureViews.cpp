/*
 * Fills the parts that differ between the two row kinds: a rank with its bar, or a might score.
 * Both updates read the Feature stored by the base's Init, so Init must come first, and the window
 * calls them for open rows only.
 */
#include "game/Meta/EnhancementHelper/UI/FeatureViews.h"

#include "engine/di/detail/Arguments.h"
#include "game/Core/App/Localization/LocalizationExtensions.h"
#include "game/Meta/EnhancementHelper/EnhancementHelper.h"
#include "game/Meta/EnhancementHelper/EnhancementHelperConfig.h"
#include "game/Meta/Might/MightService.h"
#include "game/Utils/Extensions/FormatExtensions.h"

namespace game {

EnhancementEvaluation EnhancedFeatureView::UpdateRating() {
    const EnhancementEvaluation rating = Helper->Evaluate(Feature);
    const EnhancementRankSettings& settings = RankSettings(*Config, rating.Rank);
    if (engine::Text* text = _ratingText.Get()) {
        text->SetText(FormatExtensions::Colorize(
            LocalizationExtensions::Localize(rating.Rank, *LocalizationManager), settings.Color));
    }
    if (engine::Image* bar = _rating.Get()) {
        bar->SetColor(settings.Color);
        SetBarWidth(*bar, rating.Value);
    }
    // The rating is handed back so that the window can average it without evaluating the feature
    // again.
    return rating;
}

void MightFeatureView::InjectFrom(engine::Container& resolver) {
    // Here *this is a MightFeatureView, so its own Inject with the might service is the one found,
    // and that one also fills the base's fields.
    engine::detail::InjectMethod(*this, resolver);
}

void MightFeatureView::UpdateMight() {
    if (engine::Text* score = _mightScore.Get()) score->SetText(_mightService->GetMightAsString(Feature));
}

}  // namespace game
