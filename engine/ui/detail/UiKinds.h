#pragma once

#include <cstdint>

namespace engine {
class Component;
}

namespace engine::detail {

// What a component is to the UI, found once per component type (one dynamic_cast per interface) and
// then read from a small cache, so the per-frame walks over the hierarchy do not cast every component.
enum UiKind : std::uint32_t {
    kUiLayoutElement = 1u << 0,
    kUiLayoutController = 1u << 1,
    kUiLayoutSelfController = 1u << 2,
    kUiLayoutGroup = 1u << 3,
    kUiLayoutIgnorer = 1u << 4,
    kUiGraphic = 1u << 5,
    kUiMask = 1u << 6,
    kUiCanvasGroup = 1u << 7,
    kUiCanvas = 1u << 8,
    kUiSelectable = 1u << 9,
    kUiScrollRect = 1u << 10,
    kUiPointerEnter = 1u << 11,
    kUiPointerExit = 1u << 12,
    kUiPointerDown = 1u << 13,
    kUiPointerUp = 1u << 14,
    kUiPointerClick = 1u << 15,
    kUiInitializePotentialDrag = 1u << 16,
    kUiBeginDrag = 1u << 17,
    kUiDrag = 1u << 18,
    kUiEndDrag = 1u << 19,
    kUiDrop = 1u << 20,
    kUiScroll = 1u << 21,
    kUiSelect = 1u << 22,
    kUiDeselect = 1u << 23,
    kUiBehaviour = 1u << 24,
    kUiGraphicRaycaster = 1u << 25,
    kUiMeshModifier = 1u << 26,
    kUiKeyboard = 1u << 27,
    kUiRaycastFilter = 1u << 28,
};

std::uint32_t UiKindsOf(const Component& component);

inline bool IsUiKind(const Component& component, std::uint32_t kinds) {
    return (UiKindsOf(component) & kinds) != 0;
}

}  // namespace engine::detail

namespace engine {
class ILayoutElement;
class ILayoutController;
class ILayoutIgnorer;
class IMeshModifier;
class IRaycastFilter;
}  // namespace engine

namespace engine::detail {

// The layout interfaces of a component, or nullptr. The layout passes ask for them thousands of times
// per rebuild; the place of an interface within an object is fixed for its most derived type, so it is
// found once by dynamic_cast and then added to the address.
ILayoutElement* AsLayoutElement(Component& component);
ILayoutController* AsLayoutController(Component& component);
const ILayoutIgnorer* AsLayoutIgnorer(const Component& component);
IMeshModifier* AsMeshModifier(Component& component);
const IRaycastFilter* AsRaycastFilter(const Component& component);

}  // namespace engine::detail
