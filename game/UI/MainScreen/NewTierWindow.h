#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Core/App/Localization/Components/LocalizedTextFormat.h"
#include "game/Core/App/UI/Abstract/IUiWindow.h"
#include "game/Data/Idle/Parts/PartTier.h"
#include "game/UI/MainScreen/NewPartRewardView.h"

namespace engine {
class Container;
}

namespace game {

class ChapterPassModule;
class IdleLoadingModule;
class PartsModule;
class TiersVisualConfig;
class UiWindowsManager;
struct TierVisual;

// The window of a newly reached part tier: the old tier's emblem turns into the new one, and the parts
// the tier brings are listed, new families first. Its close buttons work once the emblem's turn is over.
class NewTierWindow : public engine::Component,
                      public IUiWindow<NewTierWindow>,
                      public engine::Injectable<NewTierWindow> {
public:
    static constexpr std::string_view TypeName = "NewTierWindow";

    std::vector<engine::Ref<engine::Button>> _closeButtons;
    LocalizedTextFormat _subtitle;
    LocalizedTextFormat _rewards;
    LocalizedTextFormat _textNoParts;
    LocalizedTextFormat _rewardsNoParts;
    engine::Ref<engine::Image> _oldEmblemGlow;
    engine::Ref<engine::Image> _oldEmblem;
    engine::Ref<engine::Image> _oldEmblemOverlay;
    engine::Ref<engine::Image> _newEmblemGlow;
    engine::Ref<engine::Image> _newEmblemRays;
    engine::Ref<engine::Image> _newEmblem;
    engine::Ref<engine::ScrollRect> _partsList;
    engine::Ref<NewPartRewardView> _partPrototype;
    engine::Ref<engine::SceneObject> _partsDisplay;
    engine::Ref<engine::SceneObject> _partsReplacer;
    // Seconds of the old emblem's fade into the new one; the close buttons unlock at its end.
    float _emblemSequenceDuration = 1.5f;
    // Seconds of one full turn of the new emblem's rays.
    float _raysTurnDuration = 7;

    // Every service but the container is optional: without the chapters or the tiers the window shows
    // no transition, without the parts catalogue no parts.
    void Inject(IdleLoadingModule* loading, const TiersVisualConfig* tiers, ChapterPassModule* chapters,
                PartsModule* parts, engine::Container& container, ILocalizationManager* localization,
                UiWindowsManager* windows);

    engine::Component& WindowComponent() override { return *this; }
    void Start() override;
    void Update() override;
    // Destroys the window.
    void Close();
    void UnlockCloseButtons();
    void UpdateScrollPosition();

    const std::vector<engine::Ref<NewPartRewardView>>& Items() const { return _items; }

    template <class V>
    void Visit(V& v) {
        v("_closeButtons", _closeButtons);
        v("_subtitle", _subtitle);
        v("_rewards", _rewards);
        v("_textNoParts", _textNoParts);
        v("_rewardsNoParts", _rewardsNoParts);
        v("_oldEmblemGlow", _oldEmblemGlow);
        v("_oldEmblem", _oldEmblem);
        v("_oldEmblemOverlay", _oldEmblemOverlay);
        v("_newEmblemGlow", _newEmblemGlow);
        v("_newEmblemRays", _newEmblemRays);
        v("_newEmblem", _newEmblem);
        v("_partsList", _partsList);
        v("_partPrototype", _partPrototype);
        v("_partsDisplay", _partsDisplay);
        v("_partsReplacer", _partsReplacer);
        v("_emblemSequenceDuration", _emblemSequenceDuration);
        v("_raysTurnDuration", _raysTurnDuration);
    }

private:
    void FillTexts();
    void OnLanguageChanged(const LocalizationChanged&) { FillTexts(); }
    void FillParts();
    void ShowEmblemSequence(float progress);

    IdleLoadingModule* _loading = nullptr;
    const TiersVisualConfig* _tiers = nullptr;
    ChapterPassModule* _chapters = nullptr;
    PartsModule* _parts = nullptr;
    engine::Container* _container = nullptr;
    ILocalizationManager* _localization = nullptr;
    UiWindowsManager* _windows = nullptr;
    const TierVisual* _previousTierVisual = nullptr;
    const TierVisual* _tierVisual = nullptr;
    PartTier _oldTier = PartTier::Tier1;
    PartTier _newTier = PartTier::Tier1;
    std::vector<engine::Ref<NewPartRewardView>> _items;
    std::optional<ILocalizationManager::Subscription> _languageChanges;
    float _sequenceTime = 0;
    bool _unlocked = false;
};

}  // namespace game
