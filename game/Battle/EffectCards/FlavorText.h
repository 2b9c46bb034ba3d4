#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/Core/App/Definitions/DataAssetById.h"

namespace game {

// A flavour line shown on a card; every line weighs the same.
struct FlavorText {
    std::string Text;

    std::int32_t Weight() const { return 1; }

    template <class V>
    void Visit(V& v) {
        v("Text", Text);
    }
};

// The pool of flavour lines of the card window (a data asset).
class FlavorTextScriptableObject final : public DataAssetById {
public:
    static constexpr std::string_view TypeName = "Meta.EffectCards.FlavorTextScriptableObject";

    std::vector<game::FlavorText> FlavorTextList;

    template <class V>
    void Visit(V& v) {
        v("FlavorTextList", FlavorTextList);
    }
};

}  // namespace game
