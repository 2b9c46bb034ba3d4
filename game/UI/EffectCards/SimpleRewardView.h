#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class GameResourceBase;

// A resource's picture and amount in short number form.
class SimpleRewardView : public engine::Component {
public:
    static constexpr std::string_view TypeName = "SimpleRewardView";

    engine::Ref<engine::Image> _icon;
    // The resource's own icon rather than its container icon.
    bool _useBigIcon = false;
    engine::Ref<engine::Text> _text;

    void Setup(const GameResourceBase& resource, float amount);

    template <class V>
    void Visit(V& v) {
        v("_icon", _icon);
        v("_useBigIcon", _useBigIcon);
        v("_text", _text);
    }
};

}  // namespace game
