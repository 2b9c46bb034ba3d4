#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace game {

// A named point of the level the enemies walk along; listed while enabled.
class WayPoint : public engine::Component {
public:
    static constexpr std::string_view TypeName = "WayPoint";

    std::string_view Name() const;
    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Visit(V&) {}
};

}  // namespace game
