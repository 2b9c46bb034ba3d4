/*
 * Fills one row of the board from a member entry: background, name, place, score and icon first,
 * then the prize part. UpdateContent is the way in and ends by calling SetupPlace, which asks the
 * module in the list's shared context about the prize. References that are not set are skipped, so
 * a row may lack some of these parts.
 */
#include "game/Meta/ServerLeaderboards/UI/LeaderboardPlaceView.h"

#include <optional>
#include <string>

#include "game/Meta/ServerLeaderboards/ILeaderboardModule.h"
#include "game/Meta/ServerLeaderboards/LeaderboardMemberWrapper.h"
#include "game/Meta/ServerLeaderboards/LeaderboardPrizeWrapper.h"
#include "game/Utils/Extensions/FormatExtensions.h"

namespace game {

namespace {

void Show(const engine::Ref<engine::SceneObject>& object, bool visible) {
    if (engine::SceneObject* shown = object.Get()) shown->SetActive(visible);
}

}  // namespace

void LeaderboardPlaceView::UpdateContent(const ILeaderboardMemberData& entry) {
    // LeaderboardScrollRect switches the template row off in Awake, so a row is switched on when
    // it gets its entry.
    GetObject().SetActive(true);
    const bool isPlayer = entry.IsPlayer();
    if (engine::Image* bg = _bg.Get()) {
        const std::string& sprite = isPlayer ? _playerBg : _defaultBg;
        // With no sprite name set, the image keeps the sprite it has.
        if (!sprite.empty()) bg->SetSprite(std::string_view(sprite));
    }
    Show(_myRankText, isPlayer);
    for (const auto& name : _memberName)
        if (engine::Text* text = name.Get()) text->SetText(entry.Name());
    if (engine::Text* place = _placeNumber.Get()) place->SetText(std::to_string(entry.Place()));
    const std::string score = FormatExtensions::Prettify(entry.Score());
    for (const auto& each : _score)
        if (engine::Text* text = each.Get()) text->SetText(score);
    ILeaderboardModule* module = _context ? _context->LeaderboardModule : nullptr;
    if (module)
        if (engine::SpritePtr icon = module->LeaderboardConfig().LeaderboardResourceIcon())
            for (const auto& each : _resourceIcon)
                if (engine::Image* image = each.Get()) image->SetSprite(icon);
    SetupPlace(entry.Place(), isPlayer);
    // Raised last, so listeners find the row already filled.
    OnContentUpdated.Invoke(entry);
}

void LeaderboardPlaceView::SetupPlace(int placeNumber, bool isPlayer) {
    ILeaderboardModule* module = _context ? _context->LeaderboardModule : nullptr;
    // Without a context or a module the row falls back to the points view.
    const bool hasRewards = module && module->HasRewards();
    Show(_viewWithRewards, hasRewards);
    Show(_viewWithPoints, !hasRewards);
    if (!hasRewards) return;
    // A board with prizes need not have one for this place: an empty result shows the no-prize
    // note instead.
    const std::optional<LeaderboardPrizeWrapper> prize = module->GetPrizeWinningPlace(placeNumber);
    Show(_rewardsContent, prize.has_value());
    Show(_noRewardsContent, !prize.has_value());
    if (prize) {
        if (engine::Image* icon = _rewardPreview.Get(); icon && prize->Icon()) icon->SetSprite(prize->Icon());
    } else if (engine::Text* text = _noRewardsText.Get()) {
        text->SetColor(isPlayer ? _noRewardsPlayerColor : _noRewardsDefaultColor);
    }
}

}  // namespace game
