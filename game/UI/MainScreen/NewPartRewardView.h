#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Data/GameResources/ResourceData.h"

namespace game {

// One part the new tier brings, shown from its resource record: its icon and name, and a "new" label
// for a part family that was not there before.
class NewPartRewardView : public engine::Component {
public:
    static constexpr std::string_view TypeName = "NewPartRewardView";

    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Text> _name;
    engine::Ref<engine::SceneObject> _newLabel;

    void Setup(const ResourceData& data);
    void SetNew(bool value);
    const ResourceData& Data() const { return _data; }

    template <class V>
    void Visit(V& v) {
        v("_icon", _icon);
        v("_name", _name);
        v("_newLabel", _newLabel);
    }

private:
    ResourceData _data;
};

}  // namespace game
