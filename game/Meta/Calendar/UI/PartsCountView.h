#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

namespace game {

// The parts a day's chest drops at most, and the chance of that drop when it is not sure.
class PartsCountView : public engine::Component {
public:
    static constexpr std::string_view TypeName = "PartsCountView";

    engine::Ref<engine::Text> _countText;
    engine::Ref<engine::Text> _chanceText;
    engine::Ref<engine::SceneObject> _chanceGroup;

    // "x{count}"; the chance line only for a chance above 0, as "{percent}%" with the chance rounded to two
    // decimals (half to even).
    void Setup(std::int32_t count, float chance);

    static std::string CountText(std::int32_t count);
    static std::string ChanceText(float chance);

    template <class V>
    void Visit(V& v) {
        v("_countText", _countText);
        v("_chanceText", _chanceText);
        v("_chanceGroup", _chanceGroup);
    }
};

}  // namespace game
