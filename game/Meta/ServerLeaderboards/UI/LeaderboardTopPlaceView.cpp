/*
 * Fills the view of one top place in a single pass: name, score and resource icon, then the prize
 * that the module gives for the place. The module is passed in with each call, so nothing has to
 * be set up before it and nothing is remembered after it.
 */
#include "game/Meta/ServerLeaderboards/UI/LeaderboardTopPlaceView.h"

#include <optional>
#include <string>

#include "game/Meta/ServerLeaderboards/ILeaderboardModule.h"
#include "game/Meta/ServerLeaderboards/LeaderboardMemberWrapper.h"
#include "game/Meta/ServerLeaderboards/LeaderboardPrizeWrapper.h"
#include "game/Utils/Extensions/FormatExtensions.h"

namespace game {

void LeaderboardTopPlaceView::Setup(const ILeaderboardMemberData& placeData, ILeaderboardModule& module) {
    for (const auto& each : _name)
        if (engine::Text* text = each.Get()) text->SetText(placeData.Name());
    const std::string score = FormatExtensions::Prettify(placeData.Score());
    for (const auto& each : _score)
        if (engine::Text* text = each.Get()) text->SetText(score);
    if (engine::SpritePtr icon = module.LeaderboardConfig().LeaderboardResourceIcon())
        for (const auto& each : _resourceIcon)
            if (engine::Image* image = each.Get()) image->SetSprite(icon);
    // Exactly one of the two views below is switched on, depending on whether this place wins a
    // prize. A prize without an icon leaves the preview image unchanged.
    const std::optional<LeaderboardPrizeWrapper> prize = module.GetPrizeWinningPlace(placeData.Place());
    if (engine::SceneObject* with = _viewWithReward.Get()) with->SetActive(prize.has_value());
    if (engine::SceneObject* without = _viewWithoutReward.Get()) without->SetActive(!prize.has_value());
    if (prize)
        if (engine::Image* image = _rewardPreview.Get(); image && prize->Icon())
            image->SetSprite(prize->Icon());
}

}  // namespace game
