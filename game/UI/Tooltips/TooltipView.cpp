/*
 * Shows a tooltip in two steps: OnShow fills the panel at its waiting position, and a task places
 * it one frame later. SetParameters must run before OnShow, which reads the stored items, while
 * the task reads the stored point. Icon rows are kept between shows and reused by item index.
 * Deactivating the view also hides the shutter through OnDisable.
 */
#include "game/UI/Tooltips/TooltipView.h"

#include "engine/async/FrameAwaiters.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "game/UI/Tooltips/TooltipExtensions.h"

namespace game {

void TooltipView::Awake() {
    if (!rectTransform) rectTransform = GetObject().GetRectTransform();
    if (engine::Button* close = shutter.Get())
        close->OnClick()
            .AddListener([this] { GetObject().SetActive(false); })
            .AddTo(DestroyCancellationToken());
}

void TooltipView::OnDisable() {
    if (engine::Button* close = shutter.Get()) close->GetObject().SetActive(false);
}

void TooltipView::SetParameters(TooltipViewDataList parameters) {
    _position = parameters.position;
    _items = std::move(parameters.dataList);
}

void TooltipView::OnShow() {
    engine::RectTransform* panel = rectTransform.Get();
    // If the placing task stops early, the panel stays at this height.
    if (panel) panel->SetPosition({0.0f, HiddenY, 0.0f});
    Fill(_items);
    if (engine::Button* close = shutter.Get()) close->GetObject().SetActive(true);
    _scaleFactor = ScaleFactor();
    PlaceNextFrame(DestroyCancellationToken()).Forget();
}

void TooltipView::Fill(const TooltipDataItems& items) {
    TooltipTextBlock* text = textBlock.Get();
    if (text) text->GetObject().SetActive(false);
    // Rows outlive a show, so they are hidden first: after three icons, a tooltip with one must
    // not leave two old rows visible.
    for (const engine::Ref<TooltipImageBlock>& row : _imageBlocks) {
        if (TooltipImageBlock* block = row.Get()) block->GetObject().SetActive(false);
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        const TooltipData* item = items[i].get();
        if (const auto* textData = dynamic_cast<const TooltipTextData*>(item)) {
            if (text) {
                text->Setup(textData->TooltipTitle(), 1, textData->TooltipDescription(), 1);
                text->GetObject().SetActive(true);
            }
            // The first text ends the content.
            break;
        }
        if (const auto* imageData = dynamic_cast<const TooltipImageData*>(item)) {
            if (!prototype) continue;
            TooltipImageBlock& row = ImageBlockAt(i);
            // Activated before Setup, which switches the row off again when the icon is null.
            row.GetObject().SetActive(true);
            row.Setup(imageData->TooltipIcon(), imageData->TooltipCount());
        }
    }
}

// Needs a set prototype, which Fill checks. Row indexes follow item indexes: index 2 on an empty
// list creates three rows. A slot whose row is gone gets a new one.
TooltipImageBlock& TooltipView::ImageBlockAt(std::size_t index) {
    while (_imageBlocks.size() <= index) {
        engine::Transform* parent = rectTransform ? rectTransform.Get() : &GetTransform();
        _imageBlocks.emplace_back(&engine::Instantiate(*prototype, parent, false));
    }
    if (TooltipImageBlock* block = _imageBlocks[index].Get()) return *block;
    _imageBlocks[index] =
        &engine::Instantiate(*prototype, rectTransform ? rectTransform.Get() : &GetTransform(), false);
    return *_imageBlocks[index];
}

engine::Task<void> TooltipView::PlaceNextFrame(engine::CancellationToken token) {
    const bool waited = co_await engine::NextFrame(token).SuppressCancellationThrow();
    // The view may have been closed during the wait, so its state is checked again before anything
    // is measured.
    if (!waited || !GetObject().ActiveInHierarchy() || !_position || !_screen) co_return;
    engine::RectTransform* panel = rectTransform.Get();
    if (!panel) co_return;
    const float height = TooltipExtensions::GetBoundsWithChildren(*panel, _scaleFactor).Size().y;
    const engine::Vector2 size(panel->GetRect().width, height);
    TooltipExtensions::SetupScreenPositionBySize(*panel, *_position, size, _scaleFactor, padding,
                                                 offsetFromTouchPoint, *_screen);
}

// Without a canvas above, 1 keeps sizes as they are; at 2, a panel 300 units wide covers 600
// pixels.
float TooltipView::ScaleFactor() const {
    const engine::Canvas* canvas = GetComponentInParent<engine::Canvas>(true);
    return canvas ? const_cast<engine::Canvas*>(canvas)->RootCanvas().ScaleFactor() : 1.0f;
}

}  // namespace game
