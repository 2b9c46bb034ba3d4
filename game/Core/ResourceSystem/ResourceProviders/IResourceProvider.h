#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Exceptions.h"
#include "engine/scene/SceneObject.h"

namespace game {

// Loads assets by resource name. The game's provider joins the content bundles and the resources
// shipped with the game (bundles first). This is the part of the interface that object templates
// need: the template itself, or a component on its root object.
class IResourceProvider {
public:
    virtual ~IResourceProvider() = default;

    // The asset `name` as a T: an object template (engine::SceneObject) or the first T on the
    // template's root. Throws the provider's error when no source has the name, and
    // InvalidOperationException when the template has no T.
    template <class T>
    T& Load(std::string_view name) {
        static_assert(std::is_same_v<T, engine::SceneObject> || std::is_base_of_v<engine::Component, T> ||
                          std::is_polymorphic_v<T>,
                      "Load gives object templates and components (or interfaces) on them");
        engine::SceneObject& root = LoadTemplate(name);
        if constexpr (std::is_same_v<T, engine::SceneObject>) {
            return root;
        } else {
            T* component = root.GetComponent<T>();
            if (!component) {
                throw engine::InvalidOperationException("Resource with name " + std::string(name) +
                                                        " has no component of the requested type");
            }
            return *component;
        }
    }
    // Whether a source knows the name.
    virtual bool Exist(std::string_view name) = 0;
    virtual bool CanLoadSynchronously(std::string_view name) = 0;

protected:
    // The object template `name`; throws when there is none.
    virtual engine::SceneObject& LoadTemplate(std::string_view name) = 0;
};

}  // namespace game
