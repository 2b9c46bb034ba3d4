/*
 * Builds a one-line label from the reward's kind: the skin id, the resource id or the kind's name,
 * then count and weight.
 */
#include "game/Data/Rewards/RewardWrapperWeighted.h"

#include "engine/serialization/EnumNames.h"
#include "game/Utils/Formatting/StringFormat.h"

namespace game {

std::string RewardWrapperWeighted::LabelInInspector() const {
    const bool counted = Type == RewardContentsType::Resource || Type == RewardContentsType::PetSkin;
    // Has to precede the Resource.Id() read below; the other kinds are labelled by kind name and
    // need no resource.
    if (counted && !Resource) return "Resource not set";
    if (Type == RewardContentsType::PetSkin) {
        return StringFormat::Format("{0}     || Count: {1}     || Weight: {2}", {Id, Count, Weight()});
    }
    const std::string name =
        Type == RewardContentsType::Resource ? Resource.Id() : engine::EnumToString(Type);
    return StringFormat::Format("{0}     || Count: {1}     || Weight: {2} ", {name, Count, Weight()});
}

}  // namespace game
