/*
 * Fills the parts count of a chest and, where there is one, its drop chance.
 */
#include "game/Meta/Calendar/UI/PartsCountView.h"

#include <cmath>

#include "game/Utils/Formatting/StringFormat.h"

namespace game {

void PartsCountView::Setup(std::int32_t count, float chance) {
    if (engine::Text* text = _countText.Get()) text->SetText(CountText(count));
    // A chance of 0 or less hides the group and leaves the old chance text untouched.
    const bool hasChance = chance > 0;
    if (engine::SceneObject* group = _chanceGroup.Get()) group->SetActive(hasChance);
    if (hasChance)
        if (engine::Text* text = _chanceText.Get()) text->SetText(ChanceText(chance));
}

std::string PartsCountView::CountText(std::int32_t count) {
    return StringFormat::Format("x{0}", {static_cast<std::int64_t>(count)});
}

// With the default rounding mode 0.125 gives 12.5 and shows "12%", while 0.375 gives 37.5 and
// shows "38%".
std::string PartsCountView::ChanceText(float chance) {
    // Rounded to two decimals, ties to the even neighbour, then shown as a percentage.
    const double hundredths = std::nearbyint(static_cast<double>(chance) * 100.0);
    return StringFormat::Format("{0}%", {static_cast<std::int64_t>(hundredths)});
}

}  // namespace game
