/*
 * Registers the UI component types with the component registry, in one pass that runs on the first
 * call. It includes the header of each control because RegisterComponent is instantiated with the
 * complete type. A new UI component needs its include and its line here before documents can name
 * it.
 */
#include "engine/ui/UiComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Carousel.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Cutout.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Mask.h"
#include "engine/ui/MeshEffects.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RecyclingView.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiLine.h"
#include "engine/ui/UiShadow.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

void RegisterUiComponents() {
    // The initialiser of a function-local static runs once, even when several threads arrive
    // together, so later calls register nothing. Should a registration throw, the static stays
    // uninitialised and the next call starts again from the first type. The lambda returns a value
    // only to give the static something to hold.
    static const bool registered = [] {
        RegisterComponent<Canvas>();
        RegisterComponent<CanvasScaler>();
        RegisterComponent<CanvasGroup>();
        RegisterComponent<GraphicRaycaster>();
        RegisterComponent<Image>();
        RegisterComponent<RawImage>();
        RegisterComponent<UiShadow>();
        RegisterComponent<UiLine>();
        RegisterComponent<Cutout>();
        RegisterComponent<Text>();
        RegisterComponent<Mask>();
        RegisterComponent<Button>();
        RegisterComponent<Toggle>();
        RegisterComponent<ToggleGroup>();
        RegisterComponent<Slider>();
        RegisterComponent<InputField>();
        RegisterComponent<Carousel>();
        RegisterComponent<ScrollRect>();
        RegisterComponent<RecyclingView>();
        RegisterComponent<LayoutElement>();
        RegisterComponent<HorizontalLayoutGroup>();
        RegisterComponent<VerticalLayoutGroup>();
        RegisterComponent<GridLayoutGroup>();
        RegisterComponent<ContentSizeFitter>();
        RegisterComponent<Shadow>();
        RegisterComponent<Outline>();
        RegisterComponent<SoftShadow>();
        return true;
    }();
    (void)registered;
}

}  // namespace engine
