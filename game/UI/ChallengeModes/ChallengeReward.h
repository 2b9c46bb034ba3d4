#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace game {

// One cell of a challenge reward list: an icon and its count.
class ChallengeReward : public engine::Component {
public:
    static constexpr std::string_view TypeName = "ChallengeReward";

    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Text> _text;

    // The icon only when one is given; the text always.
    void SetUp(std::string_view text, const engine::SpritePtr& icon);

    template <class V>
    void Visit(V& v) {
        v("_icon", _icon);
        v("_text", _text);
    }
};

}  // namespace game
