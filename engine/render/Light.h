#pragma once

#include <cstdint>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/serialization/EnumNames.h"

namespace engine {

enum class LightType : std::uint8_t { Spot = 0, Directional = 1, Point = 2 };
ENGINE_ENUM_NAMES(LightType, Spot, Directional, Point)
enum class LightShadows : std::uint8_t { None, Hard, Soft };
ENGINE_ENUM_NAMES(LightShadows, None, Hard, Soft)

// A light for the pipeline's shaders: directional lights shine along their object's forward, point
// lights from its position within their range, spot lights within a cone along forward. While
// enabled on an active object it takes part in culling.
class Light : public Component {
public:
    static constexpr std::string_view TypeName = "Light";

    LightType Type() const { return _type; }
    void SetType(LightType type) { _type = type; }
    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    float Intensity() const { return _intensity; }
    void SetIntensity(float intensity) { _intensity = intensity; }
    float Range() const { return _range; }
    void SetRange(float range) { _range = range; }
    // Full cone angles in degrees.
    float SpotAngle() const { return _spotAngle; }
    void SetSpotAngle(float degrees) { _spotAngle = degrees; }
    float InnerSpotAngle() const { return _innerSpotAngle; }
    void SetInnerSpotAngle(float degrees) { _innerSpotAngle = degrees; }
    LightShadows Shadows() const { return _shadows; }
    void SetShadows(LightShadows shadows) { _shadows = shadows; }
    std::uint32_t CullingMask() const { return _cullingMask; }
    void SetCullingMask(std::uint32_t mask) { _cullingMask = mask; }
    // The colour times the intensity, every channel.
    Color FinalColor() const { return _color * _intensity; }

    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Visit(V& v) {
        v("type", _type);
        v("color", _color);
        v("intensity", _intensity);
        v("range", _range);
        v("spotAngle", _spotAngle);
        v("innerSpotAngle", _innerSpotAngle);
        v("shadows", _shadows);
        v("cullingMask", _cullingMask);
    }

private:
    friend class RenderSystem;

    LightType _type = LightType::Point;
    Color _color = Color::White();
    float _intensity = 1;
    float _range = 10;
    float _spotAngle = 30;
    float _innerSpotAngle = 21.8f;
    LightShadows _shadows = LightShadows::None;
    std::uint32_t _cullingMask = 0xFFFFFFFFu;
    int _systemIndex = -1;
};

}  // namespace engine
