#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

struct ResourceRewardData;

// One daily reward of a subscription: its resource's icon and count, and a mark once it is collected.
class DailyRewardCollectable : public engine::Component {
public:
    static constexpr std::string_view TypeName = "DailyRewardCollectable";

    engine::Ref<engine::SceneObject> _collectedState;
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Text> _count;

    void Setup(const ResourceRewardData& reward);
    void SetCollectedState(bool collected);
    bool CollectedShown() const;

    template <class V>
    void Visit(V& v) {
        v("_collectedState", _collectedState);
        v("_icon", _icon);
        v("_count", _count);
    }
};

}  // namespace game
