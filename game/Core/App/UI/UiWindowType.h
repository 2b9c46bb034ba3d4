#pragma once

#include <string>
#include <type_traits>

#include "engine/di/TypeId.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "game/Core/App/Localization/LocalizationExtensions.h"
#include "game/Core/App/UI/Abstract/IUiWindow.h"

namespace game {

namespace detail {
template <class T>
concept HasWindowTypeName = requires {
    std::string_view(T::TypeName);
};
}  // namespace detail

// A class as the window manager handles it at run time: its identity, its short name (the name of its
// object template), whether it is a window, and how to find its component on an object.
class UiWindowType {
public:
    engine::TypeId Id = nullptr;
    std::string Name;
    bool IsWindow = false;
    // The component of this class on the object, or null.
    engine::Component* (*Find)(const engine::SceneObject& object) = nullptr;
    // The component seen as a window; only for a window class.
    IUiWindow<>* (*AsWindow)(engine::Component& component) = nullptr;

    // The record of T, made once.
    template <class T>
    static const UiWindowType& Of() {
        static const UiWindowType type = Make<T>();
        return type;
    }

private:
    template <class T>
    static UiWindowType Make() {
        UiWindowType type;
        type.Id = engine::TypeIdOf<T>();
        if constexpr (detail::HasWindowTypeName<T>) {
            type.Name = std::string(std::string_view(T::TypeName));
        } else {
            type.Name = LocalizationExtensions::ShortTypeName(typeid(T));
        }
        if constexpr (std::is_polymorphic_v<T>) {
            type.Find = [](const engine::SceneObject& object) -> engine::Component* {
                return dynamic_cast<engine::Component*>(object.GetComponent<T>());
            };
        } else {
            type.Find = [](const engine::SceneObject&) -> engine::Component* { return nullptr; };
        }
        if constexpr (std::is_base_of_v<IUiWindow<>, T> && std::is_base_of_v<engine::Component, T>) {
            type.IsWindow = true;
            type.AsWindow = [](engine::Component& component) -> IUiWindow<>* {
                return dynamic_cast<T*>(&component);
            };
        }
        return type;
    }
};

}  // namespace game
