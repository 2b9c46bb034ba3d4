/*
 * Defines a fading window for one unlocked buff together with the data it is shown with.
 * SetParameters passes the data to the base, keeps the effect and writes its stacks; Start hooks
 * the close button to Hide.
 */
#pragma once

#include <string_view>
#include <utility>

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Data/Idle/Rarity/EffectToApply.h"
#include "game/UI/Framework/FadeWindowBase.h"
#include "game/UI/Framework/FadeWindowData.h"

namespace game {

// Declared ahead because the data struct names the window as a template argument before the window
// is defined.
class CombatMasteryNewBuffWindow;

// One newly unlocked combat-mastery buff.
struct CombatMasteryNewBuffWindowData
    : FadeWindowData<CombatMasteryNewBuffWindow, CombatMasteryNewBuffWindowData> {
    CombatMasteryNewBuffWindowData(bool fadeInOnShow, bool fadeOutOnHide, EffectToApply effect)
        : FadeWindowData(fadeInOnShow, fadeOutOnHide), Effect(std::move(effect)) {}

    EffectToApply Effect;
};

// Presents a buff the run unlocked: its stacks, and a button that closes the window.
class CombatMasteryNewBuffWindow
    : public FadeWindowBase<CombatMasteryNewBuffWindow, CombatMasteryNewBuffWindowData> {
public:
    static constexpr std::string_view TypeName = "CombatMasteryNewBuffWindow";

    engine::Ref<engine::Button> _closeButton;
    engine::Ref<engine::Text> _stacks;

    void SetParameters(CombatMasteryNewBuffWindowData parameters) override {
        // The base gets the parameters first, while they still hold the effect; the next line
        // moves it out.
        FadeWindowBase::SetParameters(parameters);
        _effect = std::move(parameters.Effect);
        // Read from _effect, since the parameter's own copy has been moved from. 3 stacks show as
        // "+3".
        if (engine::Text* stacks = _stacks.Get()) stacks->SetText("+" + std::to_string(_effect.Stacks));
    }
    const EffectToApply& Effect() const { return _effect; }
    // The one text set here is a number, so a change of language has nothing to redo.
    void OnLanguageChanged(const LocalizationChanged&) override {}
    void Start() override {
        // Hide's result is dropped with Forget, as the click doesn't wait for the closing to
        // finish. The listener is tied to the window's destruction.
        if (engine::Button* button = _closeButton.Get())
            button->OnClick().AddListener([this] { Hide().Forget(); }).AddTo(DestroyCancellationToken());
    }

    template <class V>
    void Visit(V& v) {
        FadeWindowBase::Visit(v);
        v("_closeButton", _closeButton);
        v("_stacks", _stacks);
    }

private:
    EffectToApply _effect;
};

}  // namespace game
