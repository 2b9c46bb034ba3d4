/*
 * Fills one reward cell with a count and an icon, skipping a child reference that is unset.
 */
#include "game/UI/ChallengeModes/ChallengeReward.h"

namespace game {

void ChallengeReward::SetUp(std::string_view text, const engine::SpritePtr& icon) {
    // With no icon the cell keeps the sprite it already has, which the summed parts cell relies
    // on.
    if (icon)
        if (engine::Image* image = _icon.Get()) image->SetSprite(icon);
    if (engine::Text* label = _text.Get()) label->SetText(text);
}

}  // namespace game
