/*
 * Fills the widgets of one pull button from values its owner passes in, without deciding the price
 * or handling the click itself. ShopGachaBoxView calls SetupVisuals from its Setup and UpdatePoi
 * from each CheckPoi, and adds its click listeners straight to `button`.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Utils/Formatting/StringFormat.h"

namespace game {

// One pull button of a gacha box: its cost, the number of boxes it opens and the pull resource's icon.
class PullButton : public engine::Component {
public:
    static constexpr std::string_view TypeName = "PullButton";

    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> resourceIcon;
    engine::Ref<engine::Text> gachaCost;
    engine::Ref<engine::Text> pullCount;
    engine::Ref<engine::SceneObject> poi;

    void SetupVisuals(std::int32_t cost, std::int32_t count, std::string_view openFormat,
                      const engine::SpritePtr& resIcon) {
        if (engine::Text* text = gachaCost.Get()) text->SetText(std::to_string(cost));
        // `openFormat` carries the placeholder for the count: "x{0}" with a count of 5 reads "x5".
        if (engine::Text* text = pullCount.Get()) text->SetText(StringFormat::Format(openFormat, {count}));
        // A null sprite leaves the image as it is, which is what a box without a pull resource
        // passes.
        if (engine::Image* image = resourceIcon.Get(); image && resIcon) image->SetSprite(resIcon);
    }
    void UpdatePoi(bool show) {
        if (engine::SceneObject* badge = poi.Get()) badge->SetActive(show);
    }

    template <class V>
    void Visit(V& v) {
        v("button", button);
        v("resourceIcon", resourceIcon);
        v("gachaCost", gachaCost);
        v("pullCount", pullCount);
        v("poi", poi);
    }
};

}  // namespace game
