#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "engine/di/Injectable.h"
#include "engine/math/Math.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "game/Core/App/UI/Abstract/IUiWindow.h"
#include "game/Core/App/UI/Abstract/IUiWindowParams.h"
#include "game/Core/App/UI/Tooltips/TooltipData.h"
#include "game/UI/Tooltips/TooltipImageBlock.h"
#include "game/UI/Tooltips/TooltipTextBlock.h"

namespace game {

class TooltipViewDataList;

// The floating tooltip panel: the text block and icon rows of its content, placed on the frame after
// it was shown (once the layout has sized it) above the touch point, or below and to one side, inside
// the screen. A tap on the full-screen shutter closes it; the shutter goes whenever the panel does.
class TooltipView : public engine::Component,
                    public IUiWindow<TooltipView, TooltipViewDataList>,
                    public engine::Injectable<TooltipView> {
public:
    static constexpr std::string_view TypeName = "TooltipView";
    using TooltipDataList = TooltipViewDataList;
    // Where the panel waits until it is placed.
    static constexpr float HiddenY = -1000;

    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<TooltipTextBlock> textBlock;
    engine::Ref<TooltipImageBlock> prototype;
    engine::Ref<engine::Button> shutter;
    engine::Vector2 offsetFromTouchPoint{0.0f};
    engine::Vector2 padding{0.0f};

    void Inject(engine::Screen& screen) { _screen = &screen; }
    engine::Component& WindowComponent() override { return *this; }

    void SetParameters(TooltipViewDataList parameters) override;
    void OnShow() override;

    void Awake() override;
    void OnDisable() override;

    const std::vector<engine::Ref<TooltipImageBlock>>& ImageBlocks() const { return _imageBlocks; }

    template <class V>
    void Visit(V& v) {
        v("rectTransform", rectTransform);
        v("textBlock", textBlock);
        v("prototype", prototype);
        v("shutter", shutter);
        v("offsetFromTouchPoint", offsetFromTouchPoint);
        v("padding", padding);
    }

private:
    void Fill(const TooltipDataItems& items);
    TooltipImageBlock& ImageBlockAt(std::size_t index);
    engine::Task<void> PlaceNextFrame(engine::CancellationToken token);
    float ScaleFactor() const;

    engine::Screen* _screen = nullptr;
    float _scaleFactor = 1;
    std::optional<engine::Vector2> _position;
    TooltipDataItems _items;
    std::vector<engine::Ref<TooltipImageBlock>> _imageBlocks;
};

// The tooltip window's parameters: the screen point it points at and its content.
class TooltipViewDataList : public IUiWindowParams<TooltipView, TooltipViewDataList> {
public:
    TooltipViewDataList(engine::Vector2 screenPosition, TooltipDataItems items)
        : position(screenPosition), dataList(std::move(items)) {}

    engine::Vector2 position;
    TooltipDataItems dataList;
};

}  // namespace game
