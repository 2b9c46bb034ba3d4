#pragma once

#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

// A straight beam from its object along the object's forward, of a settable length (a laser).
class BeamVisual : public Component {
public:
    static constexpr std::string_view TypeName = "BeamVisual";

    float BeamLength() const { return _length; }
    // Negative lengths are taken as 0.
    void SetBeamLength(float length) { _length = length > 0 ? length : 0.0f; }
    float Width() const { return _width; }
    void SetWidth(float width) { _width = width; }
    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    Vector3 StartPoint() const;
    Vector3 EndPoint() const;

    template <class V>
    void Visit(V& v) {
        v("length", _length);
        v("width", _width);
        v("color", _color);
    }

private:
    float _length = 1;
    float _width = 0.2f;
    Color _color = Color::White();
};

}  // namespace engine
