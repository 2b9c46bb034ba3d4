#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Progress/Pets/PetSkinWrapper.h"
#include "game/UI/Pets/PetSkinGridElement.h"
#include "game/UI/Pets/PetSkinUpgradePanel.h"
#include "game/Utils/Event.h"

namespace game {

class IAnalyticsProvider;
class ILocalizationManager;
class PetController;
class PetSkinsModule;

// The wardrobe of one pet, over the pet details: the pet's skins (upgradable first, then unlocked, then
// by rarity, level and id), the global bonus of every unlocked skin, the pet's collection bonuses lit
// once its skins' stars reach them, and the panel of the selected skin. It follows the skins' record.
class PetWardrobeTab : public engine::Component, public engine::Injectable<PetWardrobeTab> {
public:
    static constexpr std::string_view TypeName = "PetWardrobeTab";

    engine::Ref<engine::Button> _closeButton;
    engine::Ref<engine::Text> _petName;
    engine::Ref<engine::Text> _globalBonusText;
    engine::Ref<engine::Text> _collectionStars;
    std::vector<engine::Ref<PetSkinGridElement>> _cells;
    engine::Ref<engine::SceneObject> _effectsHolder;
    std::vector<engine::Ref<engine::Text>> _effects;
    engine::Ref<PetSkinUpgradePanel> _petSkinUpgradePanel;

    // Every service may be missing (a test scene).
    void Inject(PetSkinsModule* skins = nullptr, PetController* pets = nullptr,
                ILocalizationManager* localization = nullptr, IAnalyticsProvider* analytics = nullptr);

    // Shows the pet's wardrobe with its worn skin selected; `animate` (a player's open) reports it.
    void OpenWindow(std::string_view petId, bool animate);
    void CloseWindow();
    void Start() override;
    void OnDestroy() override;
    // The skins in the order the grid shows them.
    static void Sort(std::vector<PetSkinWrapper>& skins);
    const std::vector<PetSkinWrapper>& CachedContent() const { return _content; }
    void Refresh();

    template <class V>
    void Visit(V& v) {
        v("_closeButton", _closeButton);
        v("_petName", _petName);
        v("_globalBonusText", _globalBonusText);
        v("_collectionStars", _collectionStars);
        v("_cells", _cells);
        v("_effectsHolder", _effectsHolder);
        v("_effects", _effects);
        v("_petSkinUpgradePanel", _petSkinUpgradePanel);
    }

private:
    void Select(const PetSkinWrapper& skin);

    PetSkinsModule* _skins = nullptr;
    PetController* _pets = nullptr;
    ILocalizationManager* _localization = nullptr;
    IAnalyticsProvider* _analytics = nullptr;
    std::string _petId;
    std::vector<PetSkinWrapper> _content;
    Event<>::Subscription _stateChanged;
};

}  // namespace game
