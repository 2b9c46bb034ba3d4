#pragma once

#include <cstdint>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Data/Prices/IPriceElement.h"

namespace game {

// One price line: the resource's icon and the amount (or what the player has and what is needed),
// coloured by whether the player can pay.
class PriceElementView : public engine::Component {
public:
    static constexpr std::string_view TypeName = "PriceElementView";

    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> priceText;
    engine::Color enoughColor{0, 1, 0, 1};
    engine::Color notEnoughColor{1, 0, 0, 1};

    PriceElementView& Setup(const IPriceElement& priceElement, bool isEnough);
    PriceElementView& Setup(const IPriceElement& priceElement, std::int32_t currCount, bool isEnough);

    template <class V>
    void Visit(V& v) {
        v("icon", icon);
        v("priceText", priceText);
        v("enoughColor", enoughColor);
        v("notEnoughColor", notEnoughColor);
    }

private:
    void Show(const IPriceElement& priceElement, std::string_view text, bool isEnough);
};

}  // namespace game
