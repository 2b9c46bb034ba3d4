#pragma once

#include <cstdint>
#include <string>

#include "game/Core/App/Definitions/DefinitionRef.h"
#include "game/Data/GameResources/GameResourceBase.h"
#include "game/Data/GameResources/Grade.h"
#include "game/Data/GameResources/ResourceData.h"
#include "game/Data/Rewards/IRewardCellData.h"
#include "game/Utils/Random/IRandomByWeight.h"

namespace game {

// A resource reward entry: a resource with its amount, the grade of a unique item made from it and
// its draw weight. It shows as its resource in a reward cell.
class ResourceRewardData : public IRewardCellData, public IRandomByWeight {
public:
    std::int32_t weight = 0;
    DefinitionRef<GameResourceBase> resource;
    game::Grade grade = game::Grade::Common;
    std::int32_t resCount = 0;
    // Set on the flattened entries of a reward list; not configured.
    bool IsGuaranteed = false;
    // Attached for display (a pet reward shows its default skin's token); not configured.
    engine::SpritePtr IconOverride;

    ResourceRewardData() = default;
    // Weight 0.
    ResourceRewardData(const GameResourceBase& res, std::int32_t count,
                       game::Grade entryGrade = game::Grade::Common);
    // A copy of `data` with the given count and weight, each kept from `data` when 0; IsGuaranteed and
    // the icon override are not copied.
    ResourceRewardData(const ResourceRewardData& data, std::int32_t count, std::int32_t entryWeight);
    ResourceRewardData(const ResourceRewardData&) = default;
    ResourceRewardData& operator=(const ResourceRewardData&) = default;

    void SetIconOverride(engine::SpritePtr icon) { IconOverride = std::move(icon); }

    std::string Id() const override;
    engine::SpritePtr Icon() const override;
    engine::SpritePtr InactiveIcon() const;
    engine::SpritePtr Background() const override;
    engine::Color BackgroundColor() const override;
    std::int32_t Count() const override { return resCount; }
    // "x " (with a space) and the prettified count.
    std::string Text() const override;
    game::Grade Grade() const override { return grade; }
    bool IsUnstackable() const override;
    const ITooltipDataList* TooltipDataList() const override { return resource.Get(); }
    std::int32_t Weight() const override { return weight; }

    // The resource, the count and the resource's id; the grade is dropped.
    ResourceData ToResourceData() const;
    // "Resource '{0}': weight {1}, grade {2}, count {3}".
    std::string ToString() const;

    template <class V>
    void Visit(V& v) {
        v("weight", weight);
        v("resource", resource);
        v("grade", grade);
        v("resCount", resCount);
    }
};

}  // namespace game
