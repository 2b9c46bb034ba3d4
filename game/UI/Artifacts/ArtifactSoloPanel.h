#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "engine/di/Injectable.h"
#include "engine/messaging/IPublisher.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "game/Progress/Artifacts/Data/ArtifactData.h"
#include "game/Progress/StatChange/StatChangeEvents.h"
#include "game/UI/Artifacts/ArtifactView.h"

namespace game {

class ArtifactsModule;

// Shows an artifact rolled into an empty slot: it is attuned at once and shown alone until the player
// closes the panel (or, in automatic rolling, for a moment).
class ArtifactSoloPanel : public engine::Component, public engine::Injectable<ArtifactSoloPanel> {
public:
    static constexpr std::string_view TypeName = "ArtifactSoloPanel";

    std::vector<engine::Ref<engine::Button>> _closeButtons;
    engine::Ref<ArtifactView> _artifactView;
    float _delayBeforeClose = 0.2f;

    void Inject(ArtifactsModule* module = nullptr,
                engine::IPublisher<BeforeStatChanged>* beforeStatChanged = nullptr,
                engine::IPublisher<AfterStatChanged>* afterStatChanged = nullptr);
    void Awake() override;

    // Attunes and shows it; ends once shown, the panel staying open.
    engine::Task<void> Show(std::shared_ptr<ArtifactData> data, bool autoRoulette);
    // Attunes, shows it for a moment and closes.
    engine::Task<void> ShowAndClose(std::shared_ptr<ArtifactData> data, bool autoRoulette);
    void SetUp(const std::shared_ptr<ArtifactData>& data, bool autoRoulette);
    void Close();
    void OnClose();
    bool IsShown() const { return _isShown; }

    template <class V>
    void Visit(V& v) {
        v("_closeButtons", _closeButtons);
        v("_artifactView", _artifactView);
        v("_delayBeforeClose", _delayBeforeClose);
    }

private:
    void SetCloseInteractable(bool value);

    ArtifactsModule* _module = nullptr;
    engine::IPublisher<BeforeStatChanged>* _beforeStatChanged = nullptr;
    engine::IPublisher<AfterStatChanged>* _afterStatChanged = nullptr;
    bool _isShown = false;
};

}  // namespace game
