/*
 * Searches, counts and clears children in the scene hierarchy, and measures meshes and UI
 * rectangles. World boxes are built in layers: one box per mesh filter, merged into one per
 * transform, merged again over a list. The rectangle functions work from world corners or from the
 * pivot instead. State is kept between calls only in `corners`, which TransformBoundsTo overwrites
 * whenever it has a source.
 */
#include "game/Utils/TransformUtils.h"

#include <algorithm>
#include <limits>

#include "engine/core/Exceptions.h"
#include "engine/render/MeshRenderer.h"

namespace game {

engine::Transform* TransformUtils::RecursiveFindChild(const engine::Transform& parent,
                                                      std::string_view childName) {
    if (childName.empty()) return nullptr;
    return parent.FindDeep(childName);
}

std::int32_t TransformUtils::GetActiveChildrenCount(const engine::Transform& parent) {
    std::int32_t count = 0;
    for (std::int32_t i = 0; i < parent.ChildCount(); ++i) {
        if (parent.GetChild(i).GetObject().ActiveSelf()) ++count;
    }
    return count;
}

engine::Transform& TransformUtils::DestroyAllChild(engine::Transform& transform, bool includeInActive) {
    // Counting down keeps the indices still to visit valid even if a child leaves the list during
    // the loop.
    for (std::int32_t i = transform.ChildCount() - 1; i >= 0; --i) {
        engine::SceneObject& child = transform.GetChild(i).GetObject();
        if (includeInActive || child.ActiveSelf()) engine::Destroy(child);
    }
    return transform;
}

namespace {

// The exact world box of one filter's mesh: every vertex through the filter's transform. The shared
// mesh is read (the vertices are the same; no copy of it is made for the filter).
engine::Bounds TransformUtilsMeshWorldBounds(const engine::MeshFilter& filter) {
    const engine::Transform& transform = filter.GetTransform();
    const engine::Mesh* mesh = filter.SharedMesh().get();
    // The zero box still takes part in the merge, so a filter without vertices stretches the
    // combined box to its own position.
    if (!mesh || mesh->Vertices().empty()) return engine::Bounds(transform.Position(), engine::Vector3(0.0f));
    const engine::Matrix4x4& toWorld = transform.LocalToWorldMatrix();
    // The limits start inverted so that the first vertex replaces both. Vertices at x = 2 and x =
    // -1 end as min -1 and max 2. lowest() is needed because numeric_limits<float>::min() is the
    // smallest positive value.
    engine::Vector3 min(std::numeric_limits<float>::max());
    engine::Vector3 max(std::numeric_limits<float>::lowest());
    for (const engine::Vector3& vertex : mesh->Vertices()) {
        const engine::Vector3 world(toWorld * engine::Vector4(vertex, 1.0f));
        min = glm::min(min, world);
        max = glm::max(max, world);
    }
    return engine::Bounds::FromMinMax(min, max);
}

}  // namespace

engine::Bounds TransformUtils::GetWorldBounds(const engine::Transform& transform) {
    const std::vector<engine::MeshFilter*> filters =
        transform.GetObject().GetComponentsInChildren<engine::MeshFilter>();
    if (filters.empty()) return engine::Bounds(transform.Position(), engine::Vector3(0.0f));
    // Seeded with the first filter's box; starting from a default box would pull the world origin
    // into the result.
    engine::Bounds bounds = TransformUtilsMeshWorldBounds(*filters[0]);
    for (std::size_t i = 1; i < filters.size(); ++i)
        bounds.Encapsulate(TransformUtilsMeshWorldBounds(*filters[i]));
    return bounds;
}

engine::Bounds TransformUtils::GetCombinedWorldBounds(std::span<const engine::Transform* const> list) {
    if (list.empty()) {
        throw engine::ArgumentOutOfRangeException(
            "Index was out of range. Must be non-negative and less than the size of the collection. "
            "(Parameter 'index')");
    }
    engine::Bounds bounds = GetWorldBounds(*list[0]);
    for (std::size_t i = 1; i < list.size(); ++i) bounds.Encapsulate(GetWorldBounds(*list[i]));
    return bounds;
}

engine::Bounds TransformUtils::TransformBoundsTo(const engine::RectTransform* source,
                                                 const engine::Transform& target) {
    if (!source) return engine::Bounds();
    // Overwrites the shared array, so a caller that needs these corners must copy them before the
    // next call.
    corners = source->GetWorldCorners();
    const engine::Matrix4x4& toLocal = target.WorldToLocalMatrix();
    engine::Vector3 min(std::numeric_limits<float>::max());
    engine::Vector3 max(std::numeric_limits<float>::lowest());
    // All four corners are converted, since a target rotated against the source can put the
    // extremes on any of them.
    for (const engine::Vector3& corner : corners) {
        const engine::Vector3 local(toLocal * engine::Vector4(corner, 1.0f));
        min = glm::min(min, local);
        max = glm::max(max, local);
    }
    return engine::Bounds::FromMinMax(min, max);
}

bool TransformUtils::IsRectTransformInside(const engine::RectTransform& rect1,
                                           const engine::RectTransform& rect2) {
    const std::array<engine::Vector3, 4> c1 = rect1.GetWorldCorners();
    const std::array<engine::Vector3, 4> c2 = rect2.GetWorldCorners();
    // Each corner is compared only with its counterpart, in the order bottom left, top left, top
    // right, bottom right. This presumes both rectangles have their sides along the world axes.
    return c1[0].x >= c2[0].x && c1[0].y >= c2[0].y && c1[1].x >= c2[1].x && c1[1].y <= c2[1].y &&
           c1[2].x <= c2[2].x && c1[2].y <= c2[2].y && c1[3].x <= c2[3].x && c1[3].y >= c2[3].y;
}

engine::Vector3 TransformUtils::GetPivotInWorldSpace(const engine::RectTransform& source) {
    const engine::Rect rect = source.GetRect();
    const engine::Vector2& pivot = source.Pivot();
    // The pivot is a fraction of the rectangle's size. With rect.x = -50, width 200 and pivot.x =
    // 0.25, the local x is -50 + 50 = 0.
    return source.TransformPoint({rect.x + pivot.x * rect.width, rect.y + pivot.y * rect.height, 0.0f});
}

void TransformUtils::SetPivotInWorldSpace(engine::RectTransform& source, const engine::Vector3& pivot) {
    const engine::Rect rect = source.GetRect();
    const engine::Vector2 oldPivot = source.Pivot();
    const engine::Vector3 local = source.InverseTransformPoint(pivot);
    engine::Vector2 newPivot = oldPivot;
    // Inverse of the formula in GetPivotInWorldSpace: with rect.x = -50, width 100 and local.x =
    // 25 the new pivot is 0.75. The check also avoids dividing by zero.
    if (rect.width != 0.0f) newPivot.x = (local.x - rect.x) / rect.width;
    if (rect.height != 0.0f) newPivot.y = (local.y - rect.y) / rect.height;
    // The pivot's displacement in local units, turned to world space with rotation and scale but
    // no translation. Going from 0.5 to 0.75 on a width of 100 gives 25 local units.
    const engine::Vector3 shift = source.TransformVector(
        {rect.width * (newPivot.x - oldPivot.x), rect.height * (newPivot.y - oldPivot.y), 0.0f});
    // The position is read before the pivot changes and written after it, so the shift is applied
    // to the old position whatever SetPivot does to it.
    const engine::Vector3 position = source.Position();
    source.SetPivot(newPivot);
    source.SetPosition(position + shift);
}

}  // namespace game
