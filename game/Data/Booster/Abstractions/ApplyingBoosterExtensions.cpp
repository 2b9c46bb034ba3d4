/*
 * Turns a trigger, a target and three flags into a description pattern in two independent steps:
 * which side of the hit gets the boosters, then which variant of the text fits.
 */
#include "game/Data/Booster/Abstractions/ApplyingBoosterExtensions.h"

namespace game {

ApplyingBoosterFormat ApplyingBoosterExtensions::GetFormatType(BoosterApplicationTarget target,
                                                               BoosterApplicationTrigger trigger,
                                                               bool hasItems, bool thisItem,
                                                               bool hasConditions) {
    const bool onAttack =
        trigger == BoosterApplicationTrigger::Attack || trigger == BoosterApplicationTrigger::CritAttack;
    const bool receive =
        (onAttack && target == BoosterApplicationTarget::AttackSource) ||
        (trigger == BoosterApplicationTrigger::GetHit && target == BoosterApplicationTarget::AttackTarget);
    // Each Receive member follows its Apply member.
    const auto stem = [receive](ApplyingBoosterFormat apply) {
        // The arithmetic depends on the enum's numbering: Apply_With (4) becomes Receive_With (5).
        // A member inserted between the two of a pair would select the wrong pattern.
        return static_cast<ApplyingBoosterFormat>(static_cast<std::int32_t>(apply) + (receive ? 1 : 0));
    };
    // Tested first, so hasItems has no influence once thisItem is set.
    if (thisItem)
        return stem(hasConditions ? ApplyingBoosterFormat::Apply_WithThisItem_If
                                  : ApplyingBoosterFormat::Apply_WithThisItem);
    if (hasConditions)
        return stem(hasItems ? ApplyingBoosterFormat::Apply_With_If : ApplyingBoosterFormat::Apply_If);
    return stem(hasItems ? ApplyingBoosterFormat::Apply_With : ApplyingBoosterFormat::Apply);
}

}  // namespace game
