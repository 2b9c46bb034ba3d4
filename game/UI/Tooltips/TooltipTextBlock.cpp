/*
 * Passes title and description to their own blocks, each with its alpha turned from integer to
 * float; an unset block is skipped.
 */
#include "game/UI/Tooltips/TooltipTextBlock.h"

namespace game {

void TooltipTextBlock::Setup(std::string_view titleText, std::int32_t titleAlpha,
                             std::string_view descriptionText, std::int32_t descAlpha) {
    if (TooltipBlock* block = title.Get()) block->Setup(titleText, static_cast<float>(titleAlpha));
    if (TooltipBlock* block = description.Get()) block->Setup(descriptionText, static_cast<float>(descAlpha));
}

}  // namespace game
