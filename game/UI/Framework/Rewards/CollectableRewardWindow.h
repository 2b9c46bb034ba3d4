/*
 * Carries one unlocked collectable from the caller to the show animation. The caller fills the
 * data struct, SetParameters copies the set and the number out of it and looks up both pictures,
 * and the texts and the animation read those copies later. Inject has to come before
 * SetParameters, or the set's name stays unwritten until a language change.
 */
#pragma once

#include <string_view>

#include "engine/di/Injectable.h"
#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiShadow.h"
#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Data/Idle/Collectables/CollectableSetConfig.h"
#include "game/UI/Framework/FadeWindowBase.h"
#include "game/UI/Framework/FadeWindowData.h"
#include "game/UI/Framework/Idle/Meta/INoWindowsWhileThisActive.h"

namespace game {

// Declared early because the data struct names the window as a template argument of its base
// before the window is defined.
class CollectableRewardWindow;

// One unlocked collectable of a set, by its 1-based number.
struct CollectableRewardWindowData : FadeWindowData<CollectableRewardWindow, CollectableRewardWindowData> {
    CollectableRewardWindowData(bool fadeInOnShow, bool fadeOutOnHide, const CollectableSetConfig* set,
                                int index)
        : FadeWindowData(fadeInOnShow, fadeOutOnHide), CollectableConfig(set), CollectableIndex(index) {}

    // Held as a plain pointer that the window copies, so the set must outlive the window's use of
    // it. Null is tolerated: there are then no pictures and no name.
    const CollectableSetConfig* CollectableConfig;
    int CollectableIndex;
};

// The window of an unlocked collectable: the set's picture before fills and turns into the picture
// with the new collectable; the close button reacts once the animation is over.
class CollectableRewardWindow : public FadeWindowBase<CollectableRewardWindow, CollectableRewardWindowData>,
                                public INoWindowsWhileThisActive,
                                public engine::Injectable<CollectableRewardWindow> {
public:
    static constexpr std::string_view TypeName = "CollectableRewardWindow";

    engine::Ref<engine::Text> _setNameText;
    engine::Ref<engine::Text> _setPartsText;
    engine::Ref<engine::Image> _collectableImage;
    engine::Ref<engine::Image> _fillImage;
    engine::Color _fillColor = engine::Color::White();
    // The scale the picture grows to while the colour fills in. It rests at 1.0, so 1.1 means a
    // tenth larger.
    float _scaleFactor = 1.1f;
    // Seconds for the colour to fill in; fading out takes half of it, 0.25 at this default.
    float _fillColorTime = 0.5f;
    // Seconds between the swap of the picture and the start of the fade out.
    float _holdTime = 0.3f;
    engine::Ref<engine::Button> _closeButton;
    // Governs just the opacity of the closing part; whether a click counts is set on _closeButton.
    engine::Ref<engine::CanvasGroup> _closeGroup;
    engine::Ref<engine::CanvasGroup> _raysGroup;
    engine::Ref<engine::SceneObject> _stars;
    engine::Ref<engine::UiShadow> _glow;

    void Inject(ILocalizationManager* localizationManager) { _localizationManager = localizationManager; }

    void SetParameters(CollectableRewardWindowData parameters) override;
    void OnLanguageChanged(const LocalizationChanged& message) override;
    engine::Tween GetShowAnimation() override;
    void Start() override;

    template <class V>
    void Visit(V& v) {
        FadeWindowBase::Visit(v);
        v("_setNameText", _setNameText);
        v("_setPartsText", _setPartsText);
        v("_collectableImage", _collectableImage);
        v("_fillImage", _fillImage);
        v("_fillColor", _fillColor);
        v("_scaleFactor", _scaleFactor);
        v("_fillColorTime", _fillColorTime);
        v("_holdTime", _holdTime);
        v("_closeButton", _closeButton);
        v("_closeGroup", _closeGroup);
        v("_raysGroup", _raysGroup);
        v("_stars", _stars);
        v("_glow", _glow);
    }

private:
    void WriteParts(int unlocked);

    ILocalizationManager* _localizationManager = nullptr;
    const CollectableSetConfig* _set = nullptr;
    int _index = 0;
    // Both pictures are fetched in SetParameters, so the animation's callback needs no lookup in
    // the set.
    engine::SpritePtr _iconBefore;
    engine::SpritePtr _iconNow;
};

}  // namespace game
