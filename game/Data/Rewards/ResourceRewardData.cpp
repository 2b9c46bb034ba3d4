/*
 * Answers what a reward cell asks by forwarding to the referenced resource, while count, grade and
 * weight are the entry's own. The resource therefore has to be set before an entry is shown or
 * converted with ToResourceData.
 */
#include "game/Data/Rewards/ResourceRewardData.h"

#include "engine/serialization/EnumNames.h"
#include "game/Data/GameResources/IUnStackableItem.h"
#include "game/Utils/Extensions/FormatExtensions.h"

namespace game {

ResourceRewardData::ResourceRewardData(const GameResourceBase& res, std::int32_t count,
                                       game::Grade entryGrade)
    : resource(&res), grade(entryGrade), resCount(count) {}

// Zero means "keep", so this constructor can't set a count or weight to 0: with data holding count
// 5 and weight 10, passing 0 and 30 gives count 5 and weight 30.
ResourceRewardData::ResourceRewardData(const ResourceRewardData& data, std::int32_t count,
                                       std::int32_t entryWeight)
    : weight(entryWeight != 0 ? entryWeight : data.weight),
      resource(data.resource),
      grade(data.grade),
      resCount(count != 0 ? count : data.resCount) {}

std::string ResourceRewardData::Id() const {
    return resource->Id();
}

engine::SpritePtr ResourceRewardData::Icon() const {
    return resource->Icon();
}

engine::SpritePtr ResourceRewardData::InactiveIcon() const {
    return resource->InactiveIcon();
}

engine::SpritePtr ResourceRewardData::Background() const {
    return resource->backgroundSprite;
}

engine::Color ResourceRewardData::BackgroundColor() const {
    return resource->backgroundColor;
}

std::string ResourceRewardData::Text() const {
    return "x " + FormatExtensions::Prettify(resCount);
}

// Decided by the resource's class, through a cast to the IUnStackableItem interface, not by the
// count.
bool ResourceRewardData::IsUnstackable() const {
    return dynamic_cast<const IUnStackableItem*>(resource.Get()) != nullptr;
}

ResourceData ResourceRewardData::ToResourceData() const {
    return ResourceData(resource.Get(), resCount, false, nullptr, false, false, nullptr, resource->Id());
}

std::string ResourceRewardData::ToString() const {
    return "Resource '" + resource.Id() + "': weight " + std::to_string(weight) + ", grade " +
           engine::EnumToString(grade) + ", count " + std::to_string(resCount);
}

}  // namespace game
