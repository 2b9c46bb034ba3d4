/*
 * Fills one row from either an inventory item or the loose display data of a temporary pet. Both
 * SetUp overloads set the title, fill a picture view, let ShowOnly switch between the views and
 * end in SetNumbers. The item overload picks its branch by the runtime type of the item's data and
 * looks the definition up through the injected provider, so Inject must come before it. Scene
 * references are checked before use, so a template may leave some of them unset.
 */
#include "game/UI/Results/DamageDealtStatistics/DamageDealtStatisticsElement.h"

#include <algorithm>

#include "engine/core/Exceptions.h"
#include "engine/scene/RectTransform.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Data/Idle/Parts/EquipType.h"
#include "game/Data/Idle/Parts/IPartInventoryData.h"
#include "game/Data/Idle/Pets/PetConfig.h"
#include "game/Data/Idle/Pets/PetInventoryData.h"
#include "game/Progress/Pets/PetController.h"
#include "game/Utils/Extensions/FormatExtensions.h"
#include "game/Utils/Formatting/StringFormat.h"

namespace game {

void DamageDealtStatisticsElement::Inject(ILocalizationManager* localizationManager,
                                          IDefinitionsProvider& definitionsProvider,
                                          PetController* petController) {
    _localizationManager = localizationManager;
    _definitionsProvider = &definitionsProvider;
    _petController = petController;
}

// Without a localization manager the definition's id stands in for the name.
std::string DamageDealtStatisticsElement::Title(const GameResourceBase& definition) {
    return _localizationManager ? _localizationManager->Localize(definition.TitleLocalizationKey())
                                : definition.Id();
}

// Rows are reused for other kinds of source, so the views that do not match must be switched off
// as well. Passing null hides all three.
void DamageDealtStatisticsElement::ShowOnly(engine::SceneObject* shown) {
    engine::SceneObject* views[] = {_partView ? &_partView->GetObject() : nullptr,
                                    _petView ? &_petView->GetObject() : nullptr, _gadgetView.Get()};
    for (engine::SceneObject* view : views)
        if (view) view->SetActive(view == shown);
}

void DamageDealtStatisticsElement::SetUp(const UnStackableGameResourceItem& item, float damage,
                                         float progress) {
    // A null pointer fails both casts below, so an item without data ends in the throwing branch
    // instead of being dereferenced.
    IInventoryData* data = item.ItemData.get();
    if (dynamic_cast<PetInventoryData*>(data)) {
        const auto& pet = _definitionsProvider->Get<PetConfig>(data->DefId());
        if (engine::Text* title = _title.Get()) title->SetText(Title(pet));
        if (PetView* view = _petView.Get()) {
            // An empty result, or no pet controller at all, shows the pet at level 0.
            std::optional<PetInfoWrapper> info =
                _petController ? _petController->GetPetInfoWrapper(pet, true) : std::nullopt;
            view->SetUpPet(&pet, nullptr, info ? info->Lvl() : 0);
        }
        ShowOnly(_petView ? &_petView->GetObject() : nullptr);
    } else if (auto* part = dynamic_cast<IPartInventoryData*>(data);
               part && part->Type() == PartType::Weapon) {
        const auto& definition = _definitionsProvider->Get<GameResourceBase>(data->DefId());
        if (engine::Text* title = _title.Get()) title->SetText(Title(definition));
        if (ResourceView* view = _partView.Get()) {
            // The item arrives as a plain reference, while the resource data takes a shared
            // pointer, so the view gets its own copy and does not depend on the caller's object.
            auto copy = std::make_shared<UnStackableGameResourceItem>(item);
            view->Setup(ResourceData(&definition, 1, false, copy), false, EquipType::None);
        }
        ShowOnly(_partView ? &_partView->GetObject() : nullptr);
    } else if (part && part->Type() == PartType::Gadget) {
        const auto& definition = _definitionsProvider->Get<GameResourceBase>(data->DefId());
        if (engine::Text* title = _title.Get()) title->SetText(Title(definition));
        if (engine::Image* icon = _skillIcon.Get()) icon->SetSprite(definition.Icon());
        ShowOnly(_gadgetView.Get());
    } else {
        // Thrown before SetNumbers, so a reused row still carries its earlier title and numbers;
        // the caller must not show it.
        throw engine::NotImplementedException("No damage row for the item " +
                                              (data ? data->DefId() : std::string("(none)")));
    }
    SetNumbers(damage, progress);
}

void DamageDealtStatisticsElement::SetUp(const std::string& text, int level, int maxLevel,
                                         const engine::SpritePtr& sprite, float damage, float progress) {
    if (engine::Text* title = _title.Get()) title->SetText(text);
    if (TemporaryPetView* view = _temporaryPetView.Get()) view->SetUp(level, maxLevel, sprite);
    ShowOnly(_petView ? &_petView->GetObject() : nullptr);
    SetNumbers(damage, progress);
}

// Takes progress as a fraction of the whole: 0.25 is passed to the format as 25 and makes the bar
// a quarter of its parent's width.
void DamageDealtStatisticsElement::SetNumbers(float damage, float progress) {
    // Negative shares become 0, which keeps the bar's width from going below zero. There is no
    // upper limit here.
    const float share = std::max(progress, 0.0f);
    if (engine::Text* total = _totalDamage.Get())
        total->SetText(FormatExtensions::Prettify(std::max(damage, 0.0f)));
    if (engine::Text* value = _progressValue.Get())
        value->SetText(StringFormat::Format(_progressFormat, {FormatExtensions::Prettify(share * 100)}));
    if (engine::Image* bar = _progress.Get()) {
        // The width is measured against the parent rectangle, so 0.25 in a parent 400 wide gives
        // 100. A bar without a parent rectangle keeps its size.
        engine::RectTransform* rect = bar->GetObject().GetRectTransform();
        engine::RectTransform* parent =
            rect && rect->Parent() ? rect->Parent()->GetObject().GetRectTransform() : nullptr;
        if (rect && parent)
            rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal,
                                            share * parent->GetRect().width);
    }
}

}  // namespace game
