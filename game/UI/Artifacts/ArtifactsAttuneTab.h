#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/async/Task.h"
#include "engine/di/Injectable.h"
#include "engine/messaging/ISubscriber.h"
#include "engine/messaging/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Progress/Artifacts/Data/ArtifactData.h"
#include "game/Progress/GameResources/Events/GameResourceEvents.h"
#include "game/UI/Artifacts/ArtifactSoloPanel.h"
#include "game/UI/Artifacts/ArtifactsComparisonPanel.h"
#include "game/Utils/Event.h"

namespace game {

class ArtifactsModule;
class ILocalizationManager;

// The roll and attune tab: the roulette level and its progress, the tokens held, the roll and
// auto-roll buttons, the skip-animation toggle, and the decision after a roll: an empty slot attunes the
// artifact at once, a filled one opens the comparison. A roll not yet decided is offered again when the
// tab next starts.
class ArtifactsAttuneTab : public engine::Component, public engine::Injectable<ArtifactsAttuneTab> {
public:
    static constexpr std::string_view TypeName = "ArtifactsAttuneTab";

    std::string _rouletteLvlFormat = "{0}/{1}";
    std::string _rouletteLabelFormat = "Artifacts_RouletteLevel";
    engine::Ref<engine::Text> _rouletteLvl;
    engine::Ref<engine::Text> _rouletteLvlProgress;
    engine::Ref<engine::Image> _rouletteLevelProgress;
    engine::Ref<engine::Text> _tokens;
    engine::Ref<engine::Button> _skipAnimation;
    engine::Ref<engine::SceneObject> _skipAnimationOn;
    engine::Ref<engine::SceneObject> _tapBlocker;
    engine::Ref<engine::SceneObject> _rollPoi;
    engine::Ref<ArtifactsComparisonPanel> _comparisonPanel;
    engine::Ref<ArtifactSoloPanel> _soloPanel;
    engine::Ref<engine::Button> _rollArtefact;
    engine::Ref<engine::Button> _autoRollArtefact;
    engine::Ref<engine::Button> _stopAutoRoll;
    // Seconds the wheel turns for one roll when the animation is not skipped.
    float _rollTime = 0.6f;

    void Inject(ArtifactsModule* module = nullptr, ILocalizationManager* localization = nullptr,
                engine::ISubscriber<GameResourceCountChanged>* resourceChanged = nullptr);
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

    engine::Task<void> RollOnce();
    void RollAuto();
    // One roll and its decision; false when nothing was rolled or the artifact failed the filter.
    engine::Task<bool> Roll(bool checkAutoRollSettings);
    engine::Task<void> TryAttuneArtifact(std::shared_ptr<ArtifactData> newArtifact);
    void UpdateRouletteLevelProgress();
    void UpdateButtons();
    void Refresh();
    bool InProcess() const { return _inProcess; }

    template <class V>
    void Visit(V& v) {
        v("_rouletteLvlFormat", _rouletteLvlFormat);
        v("_rouletteLabelFormat", _rouletteLabelFormat);
        v("_rouletteLvl", _rouletteLvl);
        v("_rouletteLvlProgress", _rouletteLvlProgress);
        v("_rouletteLevelProgress", _rouletteLevelProgress);
        v("_tokens", _tokens);
        v("_skipAnimation", _skipAnimation);
        v("_skipAnimationOn", _skipAnimationOn);
        v("_tapBlocker", _tapBlocker);
        v("_rollPoi", _rollPoi);
        v("_comparisonPanel", _comparisonPanel);
        v("_soloPanel", _soloPanel);
        v("_rollArtefact", _rollArtefact);
        v("_autoRollArtefact", _autoRollArtefact);
        v("_stopAutoRoll", _stopAutoRoll);
        v("_rollTime", _rollTime);
    }

private:
    engine::Task<void> RollAutoLoop();
    bool AutoSelectArtifact() const;
    void SetTapBlocker(bool shown);
    void SetStopShown(bool shown);

    ArtifactsModule* _module = nullptr;
    ILocalizationManager* _localization = nullptr;
    std::optional<engine::Subscription> _tokensChanged;
    Event<>::Subscription _levelUp;
    bool _inProcess = false;
    bool _isAutoRoll = false;
    bool _started = false;
};

}  // namespace game
