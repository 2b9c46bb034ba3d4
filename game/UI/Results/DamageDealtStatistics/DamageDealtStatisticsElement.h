#pragma once

#include <string>
#include <string_view>

#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/Data/GameResources/UnStackableGameResourceItem.h"
#include "game/UI/Framework/Inventory/Pets/PetView.h"
#include "game/UI/Framework/Inventory/Pets/TemporaryPetView.h"
#include "game/UI/Framework/Inventory/ResourceView.h"

namespace game {

class IDefinitionsProvider;
class ILocalizationManager;
class PetController;

// One row of the damage panel: the source's picture and name, its damage, its share of the run's
// damage as a percentage and a bar.
class DamageDealtStatisticsElement : public engine::Component,
                                     public engine::Injectable<DamageDealtStatisticsElement> {
public:
    static constexpr std::string_view TypeName = "DamageDealtStatisticsElement";

    engine::Ref<engine::Text> _totalDamage;
    engine::Ref<engine::Text> _progressValue;
    engine::Ref<engine::Text> _title;
    // The share's composite format, argument 0 the percentage.
    std::string _progressFormat = "{0}%";
    engine::Ref<ResourceView> _partView;
    engine::Ref<PetView> _petView;
    engine::Ref<TemporaryPetView> _temporaryPetView;
    engine::Ref<engine::SceneObject> _gadgetView;
    engine::Ref<engine::Image> _skillIcon;
    engine::Ref<engine::Image> _progress;

    void Inject(ILocalizationManager* localizationManager, IDefinitionsProvider& definitionsProvider,
                PetController* petController);

    // An equipped item's row. Throws NotImplementedException for an item that has no row presentation
    // (a body or gamepad part, or any other kind than a pet, a weapon or a gadget).
    void SetUp(const UnStackableGameResourceItem& item, float damage, float progress);
    // A temporary pet's row.
    void SetUp(const std::string& text, int level, int maxLevel, const engine::SpritePtr& sprite,
               float damage, float progress);

    template <class V>
    void Visit(V& v) {
        v("_totalDamage", _totalDamage);
        v("_progressValue", _progressValue);
        v("_title", _title);
        v("_progressFormat", _progressFormat);
        v("_partView", _partView);
        v("_petView", _petView);
        v("_temporaryPetView", _temporaryPetView);
        v("_gadgetView", _gadgetView);
        v("_skillIcon", _skillIcon);
        v("_progress", _progress);
    }

private:
    void SetNumbers(float damage, float progress);
    void ShowOnly(engine::SceneObject* shown);
    std::string Title(const GameResourceBase& definition);

    ILocalizationManager* _localizationManager = nullptr;
    IDefinitionsProvider* _definitionsProvider = nullptr;
    PetController* _petController = nullptr;
};

}  // namespace game
