/*
 * Declares the pair of text blocks that a tooltip shows as one unit, bound through Visit and
 * filled by Setup.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/UI/Tooltips/TooltipBlock.h"

namespace game {

// A tooltip's title and description.
class TooltipTextBlock : public engine::Component {
public:
    static constexpr std::string_view TypeName = "TooltipTextBlock";

    // Either reference may stay unset; Setup then fills just the other one.
    engine::Ref<TooltipBlock> title;
    engine::Ref<TooltipBlock> description;

    void Setup(std::string_view titleText, std::int32_t titleAlpha, std::string_view descriptionText,
               std::int32_t descAlpha);

    template <class V>
    void Visit(V& v) {
        v("title", title);
        v("description", description);
    }
};

}  // namespace game
