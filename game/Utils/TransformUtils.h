#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/di/Container.h"
#include "engine/di_scene/SceneInjection.h"
#include "engine/math/Bounds.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace game {

// Operations on the hierarchy and on UI rectangles. Main thread only.
class TransformUtils {
public:
    // The world corners of TransformBoundsTo's last source, shared by every call.
    static inline std::array<engine::Vector3, 4> corners{};

    // Views recycled under a parent: callers set `index` to 0 and call once per item to show. The view
    // at the cursor is list[index] when the list has one (as it is: neither moved nor re-activated),
    // otherwise a new copy of `viewTemplate` under `parent`, through `resolver` when given (which
    // injects the copy) or plainly, appended to the list. The copy takes the template's active state;
    // its callbacks run only when it is switched on, and the template keeps its own state. A listed
    // view that was destroyed is replaced by a new copy in its slot. The cursor moves on by one.
    template <class TView>
    static TView& GetOrCreateViewInChildren(engine::Transform& parent, TView& viewTemplate,
                                            std::vector<engine::Ref<TView>>& list, std::int32_t& index,
                                            engine::Container* resolver) {
        const std::int32_t i = index;
        index = i + 1;
        const bool listed = i >= 0 && static_cast<std::size_t>(i) < list.size();
        if (listed) {
            if (TView* view = list[static_cast<std::size_t>(i)].Get()) return *view;
        }
        engine::SceneObject& templateObject = viewTemplate.GetObject();
        const bool active = templateObject.ActiveSelf();
        TView* copy;
        {
            // The copy is made inactive so that its callbacks wait for the end; the template gets its
            // state back even when copying fails.
            struct Restore {
                engine::SceneObject& object;
                bool active;
                ~Restore() { object.SetActive(active); }
            } restore{templateObject, active};
            templateObject.SetActive(false);
            copy = resolver ? &engine::Instantiate(*resolver, viewTemplate, &parent, false)
                            : &engine::Instantiate(viewTemplate, &parent, false);
        }
        copy->GetObject().SetActive(active);
        if (listed) {
            list[static_cast<std::size_t>(i)] = copy;
        } else {
            list.emplace_back(copy);
        }
        return *copy;
    }

    // The first descendant named exactly `childName`, depth first in sibling order, inactive ones
    // included; the parent itself is not a candidate. Null for an empty name or no match.
    static engine::Transform* RecursiveFindChild(const engine::Transform& parent, std::string_view childName);
    // Direct children whose own active flag is set.
    static std::int32_t GetActiveChildrenCount(const engine::Transform& parent);
    // Destroys the direct children (only those active by their own flag unless `includeInActive`),
    // last first, at the end of the frame: they are still listed until then.
    static engine::Transform& DestroyAllChild(engine::Transform& transform, bool includeInActive);
    // The T of each direct child that has one, in sibling order; grandchildren are not looked at.
    template <class T>
    static std::vector<T*> GetComponentsInChildrenNonRecursive(const engine::Transform& transform) {
        std::vector<T*> found;
        const std::int32_t count = transform.ChildCount();
        found.reserve(static_cast<std::size_t>(count));
        for (std::int32_t i = 0; i < count; ++i) {
            if (T* component = transform.GetChild(i).GetObject().GetComponent<T>())
                found.push_back(component);
        }
        return found;
    }

    // The world box around the meshes of the active mesh filters of `transform` and its descendants,
    // vertex by vertex; a zero box at the transform's world position when there is none. A filter
    // without a mesh, or with a mesh without vertices, counts as a zero box at its own position.
    static engine::Bounds GetWorldBounds(const engine::Transform& transform);
    // The box around GetWorldBounds of every transform of `list`. Throws ArgumentOutOfRangeException
    // for an empty list.
    static engine::Bounds GetCombinedWorldBounds(std::span<const engine::Transform* const> list);

    // The box around the four world corners of `source` in `target`'s local space; a zero box at the
    // origin without a source.
    static engine::Bounds TransformBoundsTo(const engine::RectTransform* source,
                                            const engine::Transform& target);
    // Whether rect1 lies within rect2 on screen (edges touching count as inside; Z is ignored).
    static bool IsRectTransformInside(const engine::RectTransform& rect1, const engine::RectTransform& rect2);
    // The pivot's point in world space.
    static engine::Vector3 GetPivotInWorldSpace(const engine::RectTransform& source);
    // Moves the pivot to the world point `pivot` without moving the rectangle. Along an axis where the
    // rectangle has no size the pivot stays as it is (no point of the rectangle to put it on).
    static void SetPivotInWorldSpace(engine::RectTransform& source, const engine::Vector3& pivot);
};

}  // namespace game
