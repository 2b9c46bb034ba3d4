#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/math/Ray.h"
#include "engine/render/CullingResults.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Component.h"
#include "engine/serialization/EnumNames.h"

namespace engine {

enum class CameraClearFlags : std::uint8_t { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };
ENGINE_ENUM_NAMES(CameraClearFlags, Skybox, SolidColor, Depth, Nothing)
enum class CameraType : std::uint8_t { Game = 1, SceneView = 2, Preview = 4 };
ENGINE_ENUM_NAMES(CameraType, Game, SceneView, Preview)

// A view of the scene drawn by the render pipeline into the screen or its target texture.
//
// Conventions: the camera looks along its object's forward (+Z) with its up as up. Screen points
// are in pixels from the bottom-left corner of its target, with z the depth in world units in front
// of the camera (along its forward); viewport points are the same from (0, 0) to (1, 1). The
// projection and world-to-camera matrices follow the usual GPU convention: camera space looks down
// -Z, clip space spans -1 to 1 in depth. The main camera is the first enabled camera whose object is
// tagged "MainCamera". Main thread.
class Camera : public Component {
public:
    static constexpr std::string_view TypeName = "Camera";
    static constexpr std::string_view MainCameraTag = "MainCamera";

    // The main camera, or nullptr.
    static Camera* Main();
    // Every enabled camera in the order they were enabled.
    static std::vector<Camera*> AllCameras();

    // --- Projection. The field of view is vertical, in degrees.
    float FieldOfView() const { return _fieldOfView; }
    // Clamped to [0.00001, 179].
    void SetFieldOfView(float degrees);
    float NearClipPlane() const { return _near; }
    void SetNearClipPlane(float distance) { _near = distance; }
    float FarClipPlane() const { return _far; }
    void SetFarClipPlane(float distance) { _far = distance; }
    bool Orthographic() const { return _orthographic; }
    void SetOrthographic(bool orthographic) { _orthographic = orthographic; }
    // Half the view's height in world units, for an orthographic camera.
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    // Width over height: the target's unless set.
    float Aspect() const;
    void SetAspect(float aspect) { _aspect = aspect; }
    void ResetAspect() { _aspect.reset(); }

    // --- Target.
    // Its target texture's size, else the screen's.
    int PixelWidth() const;
    int PixelHeight() const;
    const RenderTexturePtr& TargetTexture() const { return _targetTexture; }
    // A camera with a target texture draws into it instead of the screen.
    void SetTargetTexture(RenderTexturePtr texture) { _targetTexture = std::move(texture); }
    CameraClearFlags ClearFlags() const { return _clearFlags; }
    void SetClearFlags(CameraClearFlags flags) { _clearFlags = flags; }
    const Color& BackgroundColor() const { return _background; }
    void SetBackgroundColor(const Color& color) { _background = color; }
    // Cameras draw in increasing depth (equal depths in the order they were enabled).
    float Depth() const { return _depth; }
    void SetDepth(float depth) { _depth = depth; }
    // Layers of the objects it sees (bit n: layer n).
    std::uint32_t CullingMask() const { return _cullingMask; }
    void SetCullingMask(std::uint32_t mask) { _cullingMask = mask; }
    bool AllowMSAA() const { return _allowMSAA; }
    void SetAllowMSAA(bool allow) { _allowMSAA = allow; }
    engine::CameraType GetCameraType() const { return _type; }
    void SetCameraType(engine::CameraType type) { _type = type; }

    // --- Matrices.
    Matrix4x4 ProjectionMatrix() const;
    // Replaces the computed projection until ResetProjectionMatrix.
    void SetProjectionMatrix(const Matrix4x4& matrix) { _projection = matrix; }
    void ResetProjectionMatrix() { _projection.reset(); }
    Matrix4x4 WorldToCameraMatrix() const;
    Matrix4x4 CameraToWorldMatrix() const { return glm::inverse(WorldToCameraMatrix()); }

    // --- Points.
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    // `screen.z` is the depth in front of the camera.
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    // The ray from the near plane through a screen point (z ignored).
    engine::Ray ScreenPointToRay(const Vector3& screen) const;
    engine::Ray ViewportPointToRay(const Vector3& viewport) const;

    // What culling needs; false when the camera cannot see anything (an empty target, a near plane
    // not in front of the far one).
    bool TryGetCullingParameters(ScriptableCullingParameters& parameters) const;

    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Visit(V& v) {
        v("fieldOfView", _fieldOfView);
        v("nearClipPlane", _near);
        v("farClipPlane", _far);
        v("orthographic", _orthographic);
        v("orthographicSize", _orthographicSize);
        v("clearFlags", _clearFlags);
        v("backgroundColor", _background);
        v("depth", _depth);
        v("cullingMask", _cullingMask);
        v("allowMSAA", _allowMSAA);
        v("targetTexture", _targetTexture);
    }

private:
    friend class RenderSystem;

    // The point at clip-space x and y (-1 to 1) and a depth in front of the camera, in camera space.
    Vector3 ViewPoint(const Vector2& ndc, float depth) const;
    bool IsPerspective() const;

    float _fieldOfView = 60;
    float _near = 0.3f;
    float _far = 1000;
    bool _orthographic = false;
    float _orthographicSize = 5;
    std::optional<float> _aspect;
    std::optional<Matrix4x4> _projection;
    RenderTexturePtr _targetTexture;
    CameraClearFlags _clearFlags = CameraClearFlags::Skybox;
    Color _background{0.19f, 0.3f, 0.47f, 0};
    float _depth = 0;
    std::uint32_t _cullingMask = 0xFFFFFFFFu;
    bool _allowMSAA = true;
    engine::CameraType _type = engine::CameraType::Game;
    int _systemIndex = -1;
    std::uint64_t _enableOrder = 0;
};

}  // namespace engine
