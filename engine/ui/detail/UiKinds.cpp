/*
 * Answers which UI classes and interfaces a component has without a dynamic_cast each time. The
 * first query for a component type runs the casts and stores a bit mask and the interface offsets
 * in a fixed cache; later ones read the slot. UiKindsOf returns the mask, and the As... functions
 * add a stored offset to the component's address. All this rests on one rule: components with the
 * same type record have the same C++ class.
 */
#include "engine/ui/detail/UiKinds.h"

#include <array>

#include "engine/scene/Component.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/Mask.h"
#include "engine/ui/MeshEffects.h"
#include "engine/ui/RaycastFilter.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"

namespace engine::detail {
namespace {

template <class T>
std::uint32_t If(const Component& c, std::uint32_t kind) {
    return dynamic_cast<const T*>(&c) ? kind : 0;
}

std::uint32_t Compute(const Component& c) {
    return If<UiBehaviour>(c, kUiBehaviour) | If<ILayoutElement>(c, kUiLayoutElement) |
           If<ILayoutController>(c, kUiLayoutController) |
           If<ILayoutSelfController>(c, kUiLayoutSelfController) | If<ILayoutGroup>(c, kUiLayoutGroup) |
           If<ILayoutIgnorer>(c, kUiLayoutIgnorer) | If<Graphic>(c, kUiGraphic) | If<Mask>(c, kUiMask) |
           If<CanvasGroup>(c, kUiCanvasGroup) | If<Canvas>(c, kUiCanvas) | If<Selectable>(c, kUiSelectable) |
           If<ScrollRect>(c, kUiScrollRect) | If<GraphicRaycaster>(c, kUiGraphicRaycaster) |
           If<IPointerEnterHandler>(c, kUiPointerEnter) | If<IPointerExitHandler>(c, kUiPointerExit) |
           If<IPointerDownHandler>(c, kUiPointerDown) | If<IPointerUpHandler>(c, kUiPointerUp) |
           If<IPointerClickHandler>(c, kUiPointerClick) |
           If<IInitializePotentialDragHandler>(c, kUiInitializePotentialDrag) |
           If<IBeginDragHandler>(c, kUiBeginDrag) | If<IDragHandler>(c, kUiDrag) |
           If<IEndDragHandler>(c, kUiEndDrag) | If<IDropHandler>(c, kUiDrop) |
           If<IScrollHandler>(c, kUiScroll) | If<ISelectHandler>(c, kUiSelect) |
           If<IDeselectHandler>(c, kUiDeselect) | If<IMeshModifier>(c, kUiMeshModifier) |
           If<IKeyboardHandler>(c, kUiKeyboard) | If<IRaycastFilter>(c, kUiRaycastFilter);
}

// Where interface I lies in `c`, as a distance from its Component part; -1 when it has none.
template <class I>
std::ptrdiff_t OffsetOf(const Component& c) {
    // A cast from the Component part to another base of the same object, so the two addresses can
    // differ; the distance is the same in every object of one class.
    const auto* i = dynamic_cast<const I*>(&c);
    if (!i) return -1;
    return reinterpret_cast<const char*>(i) - reinterpret_cast<const char*>(&c);
}

// What is cached for one component type. -1 marks an interface the type lacks, as 0 is a possible
// offset. An unused slot has a null type, which no component's type matches, so it is computed on
// first use.
struct Slot {
    const ComponentType* type = nullptr;
    std::uint32_t kinds = 0;
    std::ptrdiff_t layoutElement = -1;
    std::ptrdiff_t layoutController = -1;
    std::ptrdiff_t layoutIgnorer = -1;
    std::ptrdiff_t meshModifier = -1;
    std::ptrdiff_t raycastFilter = -1;
};

// Direct-mapped by the address of the component's type record; a collision just recomputes.
std::array<Slot, 256> g_cache;

const Slot& SlotOf(const Component& component) {
    const ComponentType* type = &component.Type();
    // Multiplying spreads the address into the high bits; the shift by 56 keeps the top 8 of 64,
    // an index of 0 to 255 for the 256 slots.
    const auto hash = (reinterpret_cast<std::uintptr_t>(type) >> 4) * 0x9E3779B97F4A7C15ull;
    Slot& slot = g_cache[static_cast<std::size_t>(hash >> 56)];
    // Two types on one slot evict each other in turn: slower, but not mixed up, as the full
    // address is compared.
    if (slot.type != type) {
        slot.type = type;
        slot.kinds = Compute(component);
        slot.layoutElement = OffsetOf<ILayoutElement>(component);
        slot.layoutController = OffsetOf<ILayoutController>(component);
        slot.layoutIgnorer = OffsetOf<ILayoutIgnorer>(component);
        slot.meshModifier = OffsetOf<IMeshModifier>(component);
        slot.raycastFilter = OffsetOf<IRaycastFilter>(component);
    }
    // The slot is shared and a later call may refill it, so callers read their field at once and
    // keep no reference.
    return slot;
}

template <class I>
I* At(const Component& component, std::ptrdiff_t offset) {
    if (offset < 0) return nullptr;
    // The cast drops const for every use; callers with a const component name a const I, which
    // puts it back.
    return reinterpret_cast<I*>(reinterpret_cast<char*>(const_cast<Component*>(&component)) + offset);
}

}  // namespace

std::uint32_t UiKindsOf(const Component& component) {
    return SlotOf(component).kinds;
}

ILayoutElement* AsLayoutElement(Component& component) {
    return At<ILayoutElement>(component, SlotOf(component).layoutElement);
}

ILayoutController* AsLayoutController(Component& component) {
    return At<ILayoutController>(component, SlotOf(component).layoutController);
}

const ILayoutIgnorer* AsLayoutIgnorer(const Component& component) {
    return At<const ILayoutIgnorer>(component, SlotOf(component).layoutIgnorer);
}

IMeshModifier* AsMeshModifier(Component& component) {
    return At<IMeshModifier>(component, SlotOf(component).meshModifier);
}

const IRaycastFilter* AsRaycastFilter(const Component& component) {
    return At<const IRaycastFilter>(component, SlotOf(component).raycastFilter);
}

}  // namespace engine::detail
