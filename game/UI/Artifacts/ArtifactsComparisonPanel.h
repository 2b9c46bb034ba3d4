/*
 * Declares a panel that sets two artifacts side by side and resolves which one is kept.
 * SelectArtifact and AutoSelectArtifact are alternative entries that share the two cards, the
 * button label and the open state. Both are coroutines that finish after the panel has closed, so
 * a caller can await the whole decision. They return at once if the module or either artifact is
 * missing.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/di/Injectable.h"
#include "engine/messaging/IPublisher.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Progress/Artifacts/Data/ArtifactData.h"
#include "game/Progress/StatChange/StatChangeEvents.h"
#include "game/UI/Artifacts/ArtifactView.h"

namespace game {

class ArtifactsModule;
class ILocalizationManager;

// The attuned artifact of a slot beside a new one (rolled, or offered back from the bin): the one kept
// stays attuned, the other goes into the bin for its essence. One decision at a time.
class ArtifactsComparisonPanel : public engine::Component,
                                 public engine::Injectable<ArtifactsComparisonPanel> {
public:
    static constexpr std::string_view TypeName = "ArtifactsComparisonPanel";
    // Seconds the panel stays up after an automatic decision.
    static constexpr double AutoDecisionShowTime = 0.5;

    // These are made non-interactable rather than hidden when closing is not allowed.
    std::vector<engine::Ref<engine::Button>> _closeButtons;
    engine::Ref<engine::Button> _keepCurrent;
    engine::Ref<engine::Button> _keepNew;
    engine::Ref<ArtifactView> _currentArtifactView;
    engine::Ref<ArtifactView> _newArtifactView;
    engine::Ref<engine::Text> _otherArtifactButtonText;
    // This and the next are localization keys. The restore text, once localized, is a format whose
    // {0} takes the essence amount.
    std::string _otherArtifactNormal = "Artifacts_KeepNew";
    std::string _otherArtifactRestoreFormat = "Artifacts_RestoreFormat";

    void Inject(ArtifactsModule* module = nullptr, ILocalizationManager* localization = nullptr,
                engine::IPublisher<BeforeStatChanged>* beforeStatChanged = nullptr,
                engine::IPublisher<AfterStatChanged>* afterStatChanged = nullptr);
    // Adds the button listeners once; they all lead to Answer, which ignores taps while no choice
    // is awaited.
    void Awake() override;

    // The player's choice; closing the panel (only offered with `canClose`) changes nothing.
    engine::Task<void> SelectArtifact(std::shared_ptr<ArtifactData> attunedArtifact,
                                      std::shared_ptr<ArtifactData> newArtifact, bool canClose,
                                      bool autoRoulette);
    // The choice by auto-roll points; a tie keeps the new artifact.
    engine::Task<void> AutoSelectArtifact(std::shared_ptr<ArtifactData> attunedArtifact,
                                          std::shared_ptr<ArtifactData> newArtifact);
    // Show and Close change the scene object and _open together, so IsOpen follows them and not an
    // activation made elsewhere.
    void Show();
    void Close();
    bool IsOpen() const { return _open; }

    template <class V>
    void Visit(V& v) {
        v("_closeButtons", _closeButtons);
        v("_keepCurrent", _keepCurrent);
        v("_keepNew", _keepNew);
        v("_currentArtifactView", _currentArtifactView);
        v("_newArtifactView", _newArtifactView);
        v("_otherArtifactButtonText", _otherArtifactButtonText);
        v("_otherArtifactNormal", _otherArtifactNormal);
        v("_otherArtifactRestoreFormat", _otherArtifactRestoreFormat);
    }

private:
    // Cast to an integer for _selectionResult and back in SelectArtifact, so both ends must use
    // this enum.
    enum class Choice : std::int32_t { KeepCurrent = 0, KeepNew = 1, Closed = 2 };

    void Answer(Choice choice);
    void FillViews(const std::shared_ptr<ArtifactData>& attuned, const std::shared_ptr<ArtifactData>& fresh,
                   bool newMarker);
    std::string Localize(const std::string& key) const;

    ArtifactsModule* _module = nullptr;
    ILocalizationManager* _localization = nullptr;
    // Either publisher may be null, in which case its event is skipped and the decision still goes
    // through.
    engine::IPublisher<BeforeStatChanged>* _beforeStatChanged = nullptr;
    engine::IPublisher<AfterStatChanged>* _afterStatChanged = nullptr;
    // Empty until the first SelectArtifact, then replaced at each new one. A completed source
    // stays here after the decision, which is why Answer tests for completion as well as for
    // presence.
    std::optional<engine::TaskCompletionSource<std::int32_t>> _selectionResult;
    bool _open = false;
};

}  // namespace game
