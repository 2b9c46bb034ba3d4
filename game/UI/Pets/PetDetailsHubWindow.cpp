/*
 * Drives the pet details window from a snapshot of the roster. SetParameters takes the snapshot,
 * selects the requested pet and activates the window; browsing moves an index through it, and the
 * buttons pass the current pet to the controller. Each of those paths ends in Refresh, which
 * redraws every widget from the current pet, so no handler updates single widgets except for the
 * failed-equip notice. Close empties the snapshot, after which the handlers find no pet and do
 * nothing.
 */
#include "game/UI/Pets/PetDetailsHubWindow.h"

#include <string>
#include <utility>

#include "engine/math/Color.h"
#include "game/Core/App/Analytics/IAnalyticsProvider.h"
#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Data/Idle/Pets/PetsVisualConfig.h"
#include "game/Progress/Pets/PetController.h"
#include "game/Progress/Pets/PetSkinsModule.h"
#include "game/UI/Pets/PetTexts.h"

namespace game {

namespace {

const engine::Color StarReached{1.0f, 0.82f, 0.25f, 1};
const engine::Color StarSuper{1.0f, 0.5f, 0.15f, 1};
const engine::Color StarAhead{0.35f, 0.37f, 0.42f, 1};
const engine::Color StatActive{1, 1, 1, 1};
const engine::Color StatInactive{0.5f, 0.53f, 0.6f, 1};

// A button that is not assigned is skipped. The subscription is bound to the owner's destroy token
// because the actions capture the window's raw pointer and must not outlive it.
void Listen(const engine::Ref<engine::Button>& button, engine::Component& owner,
            std::function<void()> action) {
    if (engine::Button* target = button.Get())
        target->OnClick().AddListener(std::move(action)).AddTo(owner.DestroyCancellationToken());
}

}  // namespace

void PetDetailsHubWindow::Inject(PetController* pets, ILocalizationManager* localization,
                                 PetsVisualConfig* visuals, IAnalyticsProvider* analytics,
                                 PetSkinsModule* skins) {
    _petController = pets;
    _localization = localization;
    _visuals = visuals;
    _analytics = analytics;
    _skins = skins;
}

void PetDetailsHubWindow::Start() {
    Listen(_closeButton, *this, [this] { Close(); });
    Listen(_nextPetButton, *this, [this] { Browse(1); });
    Listen(_previousPetButton, *this, [this] { Browse(-1); });
    Listen(_equipButton, *this, [this] { Equip(); });
    Listen(_unEquipButton, *this, [this] { UnEquip(); });
    Listen(_upgradeButton, *this, [this] { Upgrade(); });
    Listen(_wardrobeButton, *this, [this] { OpenWardrobe(); });
}

// Pets are matched by the identity of their config, not by id. A pet that the sorted roster lacks,
// or any pet when there is no controller, is put in front, so the window always has something to
// show.
void PetDetailsHubWindow::SetParameters(ShowData parameters) {
    _pets = _petController ? _petController->SortedPets() : std::vector<PetInfoWrapper>{};
    _current = 0;
    bool found = false;
    for (std::size_t i = 0; i < _pets.size(); ++i) {
        if (_pets[i].Config == parameters.Data.Config) {
            _current = i;
            found = true;
            break;
        }
    }
    if (!found) {
        _pets.insert(_pets.begin(), std::move(parameters.Data));
        _current = 0;
    }
    GetObject().SetActive(true);
    Refresh();
    if (_analytics)
        _analytics->TrackEvent("open_pets", AnalyticsParameters{{"page_name", std::string("pet_card")}},
                               AnalyticsNetworkType::Firebase);
}

// The index is left as it is: with an empty list CurrentPet already returns null, and the next
// SetParameters resets it.
void PetDetailsHubWindow::Close() {
    _pets.clear();
    if (PetWardrobeTab* wardrobe = _wardrobe.Get()) wardrobe->CloseWindow();
    GetObject().SetActive(false);
}

// The bounds check also covers the empty list. The pointer goes into the snapshot, so it holds
// only until SetParameters or Close changes that list.
const PetInfoWrapper* PetDetailsHubWindow::CurrentPet() const {
    return _current < _pets.size() ? &_pets[_current] : nullptr;
}

void PetDetailsHubWindow::Browse(int step) {
    if (_pets.empty()) return;
    const auto count = static_cast<long>(_pets.size());
    // The remainder of a negative number is negative in C++, hence the added count and second
    // remainder. With 3 pets, stepping back from 0 gives -1, then 2; stepping forward from 2 gives
    // 3, then 0. The signed type matters, as an unsigned index would not go below zero.
    _current = static_cast<std::size_t>(((static_cast<long>(_current) + step) % count + count) % count);
    Refresh();
}

void PetDetailsHubWindow::Equip() {
    const PetInfoWrapper* pet = CurrentPet();
    if (!pet || !_petController) return;
    const bool equipped = _petController->EquipPet(*pet);
    Refresh();
    // Has to follow Refresh, which hides this notice; set earlier, it would vanish at once. It
    // stays until the next redraw.
    if (engine::SceneObject* failed = _equipPetFailed.Get()) failed->SetActive(!equipped);
}

void PetDetailsHubWindow::UnEquip() {
    const PetInfoWrapper* pet = CurrentPet();
    if (!pet || !_petController) return;
    _petController->UnEquipPet(*pet);
    Refresh();
}

void PetDetailsHubWindow::Upgrade() {
    const PetInfoWrapper* pet = CurrentPet();
    if (!pet || !_petController) return;
    _petController->TryUpgradePet(*pet);
    Refresh();
}

void PetDetailsHubWindow::OpenWardrobe() {
    const PetInfoWrapper* pet = CurrentPet();
    PetWardrobeTab* wardrobe = _wardrobe.Get();
    if (!pet || !pet->Config || !wardrobe) return;
    wardrobe->OpenWindow(pet->Config->Id(), true);
}

void PetDetailsHubWindow::Refresh() {
    const PetInfoWrapper* pet = CurrentPet();
    // Without a config nothing is redrawn and the widgets keep their previous content.
    if (!pet || !pet->Config) return;
    const std::int32_t level = pet->Lvl();
    const std::int32_t maxLevel = pet->MaxLvl();
    const bool equipped = pet->Equipped();
    if (engine::SceneObject* failed = _equipPetFailed.Get()) failed->SetActive(false);
    if (engine::Text* name = _name.Get(); name && _localization)
        name->SetText(pet->GetPetName(*_localization));
    if (engine::Image* icon = _icon.Get()) icon->SetSprite(PetTexts::Picture(*pet));
    if (engine::Image* background = _background.Get(); background && _visuals)
        background->SetColor(_visuals->GetColorByLvl(level));
    if (engine::Text* text = _level.Get()) text->SetText(PetTexts::Level(*pet, _localization));
    if (engine::Text* description = _description.Get(); description && _localization)
        description->SetText(pet->GetPetExtraInfo(*_localization, 0));
    for (std::size_t i = 0; i < _stars.size(); ++i) {
        engine::Image* star = _stars[i].Get();
        if (!star) continue;
        const auto index = static_cast<std::int32_t>(i);
        star->GetObject().SetActive(index < maxLevel);
        // A pet at its last level shows every star in the super colour.
        star->SetColor(level < index + 1 ? StarAhead : level == maxLevel ? StarSuper : StarReached);
    }
    const auto& levels = pet->Config->characteristics.LevelProgression;
    for (std::size_t i = 0; i < _stats.size(); ++i) {
        engine::Text* line = _stats[i].Get();
        if (!line) continue;
        const EffectToApply* effect = nullptr;
        bool active = false;
        if (i < levels.size()) {
            effect = &levels[i].PassiveStat;
            active = static_cast<std::int32_t>(i) < level;
        } else if (i == _stats.size() - 1) {
            effect = &pet->Config->characteristics.AllPetsEquippedBonus;
            // The bonus is lit only while this pet is equipped and the controller reports all pet
            // slots taken.
            active = equipped && _petController && _petController->AllPetsSlotsTaken();
        }
        const bool shown = effect && effect->Effect.Get() && _localization;
        line->GetObject().SetActive(shown);
        if (!shown) continue;
        std::string text = effect->GetDescription(*_localization);
        if (i >= levels.size()) text = PetTexts::Localize(_localization, "PetAllEquippedBonus") + ": " + text;
        line->SetText(text);
        line->SetColor(active ? StatActive : StatInactive);
    }
    if (engine::Button* equip = _equipButton.Get()) {
        equip->GetObject().SetActive(!equipped);
        // A pet at level 0 is not unlocked yet, so its equip button is visible but cannot be
        // pressed.
        equip->SetInteractable(level > 0);
    }
    if (engine::Button* unEquip = _unEquipButton.Get()) unEquip->GetObject().SetActive(equipped);
    if (engine::Button* upgrade = _upgradeButton.Get()) upgrade->SetInteractable(level < maxLevel);
    // Level 0 is tested first, so a locked pet reads as unlockable whatever its maximum is.
    if (engine::Text* label = _upgradeLabel.Get())
        label->SetText(PetTexts::Localize(_localization, level == 0          ? "UnlockLow"
                                                         : level == maxLevel ? "MAX"
                                                                             : "Upgrade"));
    // The count comes from a callable that may be unset, which is treated as zero copies.
    const std::int32_t spare = pet->UpgradeCopiesCount ? pet->UpgradeCopiesCount() : 0;
    if (engine::Text* copies = _copies.Get()) {
        const std::string count = std::to_string(spare) + "/1";
        // The denominator is fixed, so 3 spare copies read "3/1". At the last level the text is
        // emptied, as no further copy is needed.
        copies->SetText(level == maxLevel ? std::string() : count);
        copies->SetColor(spare > 0 ? StatActive : engine::Color{1, 0.35f, 0.3f, 1});
    }
    if (engine::SceneObject* poi = _poi.Get()) poi->SetActive(pet->CanUpgrade());
    if (engine::SceneObject* poi = _wardrobePoi.Get())
        poi->SetActive(_skins && _skins->CanUpgradePetSkin(pet->Config->Id()));
}

}  // namespace game
