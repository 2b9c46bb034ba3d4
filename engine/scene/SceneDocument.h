#pragma once

#include <string_view>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/serialization/JsonValue.h"

namespace engine {

class AssetRegistry;

// Builds objects from scene and template documents (JSON). An object is
//     {"name": "Turret", "active": true, "layer": 0, "tag": "Untagged",
//      "transform": {"position": {"x": 0, "y": 1, "z": 0}, "rotation": {"y": 90}, "scale": {...}},
//      "components": [{"type": "Weapon", "enabled": true, "fields": {"rate": 2, "muzzle": {"ref":
//      "Muzzle"}}}], "children": [ ...objects... ]}
// with every member optional; "rectTransform" (anchorMin, anchorMax, pivot, sizeDelta,
// anchoredPosition, z, rotation, scale) stands for "transform" on objects under a canvas. Rotations
// are Euler angles in degrees. Component types are those of ComponentRegistry; references follow
// RefSerialization.h. A scene document is {"objects": [ ...root objects... ]}.
// An object with "template": "<name>" is a copy of that template asset: the members it gives
// (name, active, layer, tag, each member of its transform) replace the template's, its "components"
// and "children" are added after the template's own, and references of the document may point
// inside the copy by path.
// Errors throw JsonMappingException "<document>: <path>: <problem>" (an unknown component type, a field
// of the wrong kind, a reference to nothing) and leave nothing behind.
class SceneDocument {
public:
    // A template root built from `document` in the asset storage; `defaultName` names it when the
    // document gives no name. `assets` resolves references to other templates (none: such references fail).
    static SceneObject& BuildTemplate(const JsonValue& document, Scene& storage, std::string_view defaultName,
                                      AssetRegistry* assets);
    // The objects of a scene document, added to `scene` (which should not run until they are all built).
    static void BuildScene(const JsonValue& document, Scene& scene, AssetRegistry* assets);
};

}  // namespace engine
