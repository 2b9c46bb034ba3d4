/*
 * Turns a camera's settings into matrices, converts points between world, viewport and screen, and
 * prepares the volume used for culling. No matrix is cached: each conversion rebuilds what it
 * needs from the current fields and transform, so a changed setting counts from the next call.
 * Screen conversions are viewport conversions scaled by the target's size. The list of enabled
 * cameras is held by the current RenderSystem, which OnEnable and OnDisable keep informed; without
 * a system the lookups give null or an empty list, and a camera with no target texture has size 0.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace engine {

Camera* Camera::Main() {
    RenderSystem* system = RenderSystem::TryCurrent();
    return system ? system->MainCamera() : nullptr;
}

std::vector<Camera*> Camera::AllCameras() {
    RenderSystem* system = RenderSystem::TryCurrent();
    return system ? system->Cameras() : std::vector<Camera*>{};
}

void Camera::SetFieldOfView(float degrees) {
    // Stays clear of 0 and 180 degrees, where the tangent of the half angle used by
    // glm::perspective is zero or unbounded.
    _fieldOfView = std::clamp(degrees, 0.00001f, 179.0f);
}

int Camera::PixelWidth() const {
    if (_targetTexture) return _targetTexture->Width();
    const RenderSystem* system = RenderSystem::TryCurrent();
    return system ? system->ScreenSize().x : 0;
}

int Camera::PixelHeight() const {
    if (_targetTexture) return _targetTexture->Height();
    const RenderSystem* system = RenderSystem::TryCurrent();
    return system ? system->ScreenSize().y : 0;
}

float Camera::Aspect() const {
    if (_aspect) return *_aspect;
    const int height = PixelHeight();
    // An empty target gives 1 instead of a division by zero; 1920 x 1080 gives about 1.78.
    return height > 0 ? static_cast<float>(PixelWidth()) / static_cast<float>(height) : 1.0f;
}

Matrix4x4 Camera::ProjectionMatrix() const {
    if (_projection) return *_projection;
    const float aspect = Aspect();
    if (_orthographic) {
        // Size 5 with aspect 2 spans -5 to 5 upwards and -10 to 10 across.
        const float h = _orthographicSize, w = h * aspect;
        return glm::ortho(-w, w, -h, h, _near, _far);
    }
    return glm::perspective(_fieldOfView * kDegToRad, aspect, _near, _far);
}

Matrix4x4 Camera::WorldToCameraMatrix() const {
    const Transform& t = GetTransform();
    // The inverse of the camera's placement (a rotation and a position, no scale): the turned-back
    // rotation and the position taken away. Then z is flipped: camera space looks down -Z.
    const glm::mat3 back = glm::transpose(glm::mat3_cast(glm::normalize(t.Rotation())));
    const Vector3 offset = -(back * t.Position());
    Matrix4x4 view(1.0f);
    // glm stores columns, so negating z in each of them flips the matrix's third row; the offset
    // needs the same flip. A point 5 units ahead of an unrotated camera at the origin lands at z =
    // -5.
    for (int c = 0; c < 3; ++c) view[c] = Vector4(back[c].x, back[c].y, -back[c].z, 0.0f);
    view[3] = Vector4(offset.x, offset.y, -offset.z, 1.0f);
    return view;
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Vector4 view = WorldToCameraMatrix() * Vector4(world, 1.0f);
    Vector4 clip = ProjectionMatrix() * view;
    // A point in the camera's own plane has no projection; a tiny w keeps the result finite.
    if (std::fabs(clip.w) < 1e-7f) clip.w = std::copysign(1e-7f, clip.w);
    // Maps -1..1 to 0..1, so 0.5 becomes 0.75. The depth comes from camera space, not clip space,
    // which keeps it in world units and lets ViewportToWorldPoint take it back; it is negative
    // behind the camera.
    return {clip.x / clip.w * 0.5f + 0.5f, clip.y / clip.w * 0.5f + 0.5f, -view.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
    return {viewport.x * static_cast<float>(PixelWidth()), viewport.y * static_cast<float>(PixelHeight()),
            viewport.z};
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
    // At least one pixel, so an empty target does not divide by zero.
    const float w = static_cast<float>(std::max(1, PixelWidth())),
                h = static_cast<float>(std::max(1, PixelHeight()));
    return {screen.x / w, screen.y / h, screen.z};
}

bool Camera::IsPerspective() const {
    // A perspective projection puts -z into w; an orthographic one keeps w at 1.
    return ProjectionMatrix()[3][3] == 0.0f;
}

Vector3 Camera::ViewPoint(const Vector2& ndc, float depth) const {
    // Unprojects the point on the near plane (clip z of -1), then moves it to the wanted depth. In
    // perspective a near point (0.1, 0, -0.5) at depth 5 is scaled by 10 to (1, 0, -5). Going
    // through the inverse makes this follow a replaced projection too.
    const Vector4 n = glm::inverse(ProjectionMatrix()) * Vector4(ndc, -1.0f, 1.0f);
    const Vector3 nearPoint = Vector3(n) / n.w;
    // Points of one pixel lie on a line through the eye (perspective) or along -Z (orthographic).
    if (IsPerspective()) return nearPoint * (depth / -nearPoint.z);
    return {nearPoint.x, nearPoint.y, -depth};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    const Vector3 view = ViewPoint({viewport.x * 2.0f - 1.0f, viewport.y * 2.0f - 1.0f}, viewport.z);
    return Vector3(CameraToWorldMatrix() * Vector4(view, 1.0f));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

engine::Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
    const Vector2 ndc{viewport.x * 2.0f - 1.0f, viewport.y * 2.0f - 1.0f};
    const Matrix4x4 toWorld = CameraToWorldMatrix();
    const Vector3 origin = Vector3(toWorld * Vector4(ViewPoint(ndc, _near), 1.0f));
    // The direction is the step between two points of the same pixel one unit of depth apart,
    // which suits both projections: spreading rays in perspective, parallel ones in orthographic.
    const Vector3 further = Vector3(toWorld * Vector4(ViewPoint(ndc, _near + 1.0f), 1.0f));
    return engine::Ray(origin, further - origin);
}

engine::Ray Camera::ScreenPointToRay(const Vector3& screen) const {
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

bool Camera::TryGetCullingParameters(ScriptableCullingParameters& parameters) const {
    // The negated comparison also refuses NaN distances. On failure the parameters are left
    // untouched.
    if (PixelWidth() <= 0 || PixelHeight() <= 0 || !(_near < _far)) return false;
    // Perspective divides by depth, so its near plane must lie in front of the eye; an
    // orthographic one may be at or behind it.
    if (!_orthographic && !(_near > 0)) return false;
    const Matrix4x4 m = ProjectionMatrix() * WorldToCameraMatrix();
    parameters.cullingMatrix = m;
    parameters.position = GetTransform().Position();
    parameters.cullingMask = _cullingMask;
    // Planes of the clip volume taken from the rows of the matrix (inside: dot(plane, p) >= 0).
    const Vector4 row0(m[0][0], m[1][0], m[2][0], m[3][0]);
    const Vector4 row1(m[0][1], m[1][1], m[2][1], m[3][1]);
    const Vector4 row2(m[0][2], m[1][2], m[2][2], m[3][2]);
    const Vector4 row3(m[0][3], m[1][3], m[2][3], m[3][3]);
    // Inside the clip volume -w <= x <= w, and likewise for y and z; row3 + row0 states w + x >=
    // 0, the left side.
    const Vector4 planes[6] = {row3 + row0, row3 - row0, row3 + row1, row3 - row1, row3 + row2, row3 - row2};
    for (int i = 0; i < 6; ++i) {
        // With a unit normal, dot(plane, p) is a distance in world units: (0, 0, 2, 4) becomes (0,
        // 0, 1, 2). A zero normal is kept undivided.
        const float length = glm::length(Vector3(planes[i]));
        parameters.planes[static_cast<std::size_t>(i)] = length > 0 ? planes[i] / length : planes[i];
    }
    return true;
}

void Camera::OnEnable() {
    if (RenderSystem* system = RenderSystem::TryCurrent()) system->Add(*this);
}

void Camera::OnDisable() {
    if (RenderSystem* system = RenderSystem::TryCurrent()) system->Remove(*this);
}

}  // namespace engine
