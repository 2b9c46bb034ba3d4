#pragma once

#include <string_view>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace game {

// Keeps a fixed facing after every frame: the object looks along the horizontal part of
// -_disatnce (its vertical part is ignored); a facing of (nearly) zero length leaves it as it is.
class ObjectRotator : public engine::Component {
public:
    static constexpr std::string_view TypeName = "ObjectRotator";

    engine::Vector3 _disatnce{0.0f};

    void LateUpdate() override;

    template <class V>
    void Visit(V& v) {
        v("_disatnce", _disatnce);
    }
};

}  // namespace game
