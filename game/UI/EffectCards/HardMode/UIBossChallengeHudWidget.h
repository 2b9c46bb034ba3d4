#pragma once

#include <string_view>

#include "engine/di/Injectable.h"
#include "engine/messaging/IPublisher.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/vfx/UiParticleEffect.h"
#include "game/Utils/Event.h"

namespace engine {
class Application;
}

namespace game {

struct EffectCardChallengeChoiceEvent;
class BattleRunData;
class HardModeConfig;
class HardModeEffectCardEventHandler;

// Hard mode's boss-challenge bar on the HUD: kills fill it, a full bar glows, and a tap on its button
// starts the challenge.
class UIBossChallengeHudWidget : public engine::Component,
                                 public engine::Injectable<UIBossChallengeHudWidget> {
public:
    static constexpr std::string_view TypeName = "UIBossChallengeHudWidget";

    engine::Ref<engine::Slider> _slider;
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::SceneObject> _vfxContainer;
    engine::Ref<engine::UiParticleEffect> _particles;

    // The handler is the battle scene's; null where the scene has none (no card choices).
    void Inject(HardModeEffectCardEventHandler* eventHandler, BattleRunData& battleRunData,
                const HardModeConfig* hardModeConfig,
                engine::IPublisher<EffectCardChallengeChoiceEvent>& onChoiceRequestPublisher,
                engine::Application* application);
    // Connects to the handler on the first update, once the scene's handler has started.
    void Update() override;

    void SetProgress(float value);
    void OnChallengeReady();
    void OnClick();
    bool IsReady() const { return _isReady; }

    template <class V>
    void Visit(V& v) {
        v("_slider", _slider);
        v("_button", _button);
        v("_vfxContainer", _vfxContainer);
        v("_particles", _particles);
    }

private:
    void ShowReady(bool ready);

    HardModeEffectCardEventHandler* _eventHandler = nullptr;
    BattleRunData* _battleRunData = nullptr;
    engine::Application* _application = nullptr;
    const HardModeConfig* _hardModeConfig = nullptr;
    engine::IPublisher<EffectCardChallengeChoiceEvent>* _onChoiceRequestPublisher = nullptr;
    Event<float>::Subscription _progressSubscription;
    Event<>::Subscription _readySubscription;
    bool _connected = false;
    bool _isReady = false;
};

}  // namespace game
