#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Core/App/UI/Abstract/IUiWindow.h"
#include "game/Progress/Pets/PetInfoWrapper.h"
#include "game/UI/Pets/PetWardrobeTab.h"

namespace game {

class IAnalyticsProvider;
class ILocalizationManager;
class PetController;
class PetSkinsModule;
class PetsVisualConfig;

// The details of one pet over the whole hub: its picture, name, level stars, lore, the passive bonus of
// every level (the reached ones lit) and its all-pets bonus, and the buttons that equip, unequip and
// upgrade it, and the one that opens its wardrobe (badged while one of its skins can be upgraded). Next and
// previous browse the roster as it was sorted when the window opened, wrapping around; acting on a pet does
// not re-sort what is browsed.
class PetDetailsHubWindow : public engine::Component,
                            public IUiWindow<PetDetailsHubWindow, struct PetDetailsShowData>,
                            public engine::Injectable<PetDetailsHubWindow> {
public:
    static constexpr std::string_view TypeName = "PetDetailsHubWindow";
    using ShowData = PetDetailsShowData;

    engine::Ref<engine::Button> _closeButton;
    engine::Ref<engine::Button> _nextPetButton;
    engine::Ref<engine::Button> _previousPetButton;
    engine::Ref<engine::Image> _background;
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Text> _name;
    engine::Ref<engine::Text> _level;
    engine::Ref<engine::Text> _description;
    std::vector<engine::Ref<engine::Image>> _stars;
    // One line per level, then the all-pets bonus.
    std::vector<engine::Ref<engine::Text>> _stats;
    engine::Ref<engine::Button> _equipButton;
    engine::Ref<engine::Button> _unEquipButton;
    engine::Ref<engine::Button> _upgradeButton;
    engine::Ref<engine::Text> _upgradeLabel;
    engine::Ref<engine::Text> _copies;
    engine::Ref<engine::SceneObject> _poi;
    engine::Ref<engine::SceneObject> _equipPetFailed;
    engine::Ref<engine::Button> _wardrobeButton;
    engine::Ref<engine::SceneObject> _wardrobePoi;
    engine::Ref<PetWardrobeTab> _wardrobe;

    // Every service may be missing (a test scene).
    void Inject(PetController* pets = nullptr, ILocalizationManager* localization = nullptr,
                PetsVisualConfig* visuals = nullptr, IAnalyticsProvider* analytics = nullptr,
                PetSkinsModule* skins = nullptr);

    engine::Component& WindowComponent() override { return *this; }
    void SetParameters(ShowData parameters) override;
    void Start() override;
    void Close();

    // The pet shown, or null before the first show.
    const PetInfoWrapper* CurrentPet() const;
    // Moves through the snapshot, wrapping at both ends.
    void Browse(int step);
    void Refresh();

    template <class V>
    void Visit(V& v) {
        v("_closeButton", _closeButton);
        v("_nextPetButton", _nextPetButton);
        v("_previousPetButton", _previousPetButton);
        v("_background", _background);
        v("_icon", _icon);
        v("_name", _name);
        v("_level", _level);
        v("_description", _description);
        v("_stars", _stars);
        v("_stats", _stats);
        v("_equipButton", _equipButton);
        v("_unEquipButton", _unEquipButton);
        v("_upgradeButton", _upgradeButton);
        v("_upgradeLabel", _upgradeLabel);
        v("_copies", _copies);
        v("_poi", _poi);
        v("_equipPetFailed", _equipPetFailed);
        v("_wardrobeButton", _wardrobeButton);
        v("_wardrobePoi", _wardrobePoi);
        v("_wardrobe", _wardrobe);
    }

private:
    void Equip();
    void UnEquip();
    void Upgrade();
    void OpenWardrobe();

    PetController* _petController = nullptr;
    ILocalizationManager* _localization = nullptr;
    PetsVisualConfig* _visuals = nullptr;
    IAnalyticsProvider* _analytics = nullptr;
    PetSkinsModule* _skins = nullptr;
    std::vector<PetInfoWrapper> _pets;
    std::size_t _current = 0;
};

// What the details window shows first.
struct PetDetailsShowData {
    PetInfoWrapper Data;
};

}  // namespace game
