#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Data/GameResources/ResourceData.h"

namespace game {

// One item of an offer's contents: its icon and its count.
class BundleItemView : public engine::Component {
public:
    static constexpr std::string_view TypeName = "BundleItemView";

    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Text> _count;

    // A unique item shows no count.
    void SetUp(const ResourceData& item);

    template <class V>
    void Visit(V& v) {
        v("_icon", _icon);
        v("_count", _count);
    }
};

}  // namespace game
