#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/di/Container.h"
#include "engine/di/Injectable.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/Core/Audio/ISoundPlayer.h"
#include "game/UI/Framework/FadeWindowBase.h"
#include "game/UI/Framework/FadeWindowData.h"

namespace game {

class TapToOpenChestWindow;

// The chest to reveal; the window never fades out.
struct TapToOpenChestData : FadeWindowData<TapToOpenChestWindow, TapToOpenChestData> {
    TapToOpenChestData(bool fadeInOnShow, std::shared_ptr<engine::SceneObject> chest)
        : FadeWindowData(fadeInOnShow, false), Chest(std::move(chest)) {}

    std::shared_ptr<engine::SceneObject> Chest;
};

// The chest's reveal: the chest grows into its box and the header fades in, then a tap anywhere hides
// the window, which ends its awaiting, and destroys it.
class TapToOpenChestWindow : public FadeWindowBase<TapToOpenChestWindow, TapToOpenChestData>,
                             public engine::Injectable<TapToOpenChestWindow> {
public:
    static constexpr std::string_view TypeName = "TapToOpenChestWindow";

    engine::Ref<engine::Button> _screenButton;
    engine::Ref<engine::RectTransform> _boxRoot;
    std::string _chestAppearSound;
    engine::Ref<engine::CanvasGroup> _header;
    engine::Ref<engine::RectTransform> _arrow;
    float _scaleFactor = 1.2f;
    float _scaleAnimTime = 0.6f;

    void Inject(ISoundPlayer* audioPlayer, engine::Container& resolver) {
        _audioPlayer = audioPlayer;
        _resolver = &resolver;
    }

    void SetParameters(TapToOpenChestData parameters) override;
    engine::Task<void> Show() override;
    engine::Tween GetShowAnimation() override;
    void OnLanguageChanged(const LocalizationChanged&) override {}
    void Start() override;
    // The tap: the button is disabled, the window hides (fading out when asked) and is destroyed.
    void Close();

    template <class V>
    void Visit(V& v) {
        FadeWindowBase::Visit(v);
        v("_screenButton", _screenButton);
        v("_boxRoot", _boxRoot);
        v("_chestAppearSound", _chestAppearSound);
        v("_header", _header);
        v("_arrow", _arrow);
        v("_scaleFactor", _scaleFactor);
        v("_scaleAnimTime", _scaleAnimTime);
    }

private:
    engine::Task<void> CloseAndDestroy();

    ISoundPlayer* _audioPlayer = nullptr;
    engine::Container* _resolver = nullptr;
    engine::Ref<engine::SceneObject> _chest;
    engine::Tween _arrowBounce;
};

}  // namespace game
