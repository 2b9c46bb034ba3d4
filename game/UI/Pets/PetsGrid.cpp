/*
 * Keeps a pool of cells that grows to the size of the roster and never shrinks. A pets change
 * redraws it only while the grid is active in the hierarchy; a change that arrives while it is
 * hidden is picked up by OnEnable, which always refills.
 */
#include "game/UI/Pets/PetsGrid.h"

#include <string>

#include "engine/scene/Instantiate.h"
#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/Progress/Pets/PetController.h"
#include "game/UI/Pets/PetDetailsHubWindow.h"

namespace game {

void PetsGrid::Inject(PetController* pets, UiWindowsManager* windows, ILocalizationManager* localization,
                      PetsVisualConfig* visuals, engine::ISubscriber<FeatureChangeEvent>* featureChanges) {
    _pets = pets;
    _windows = windows;
    _localization = localization;
    _visuals = visuals;
    if (featureChanges) {
        _changes = featureChanges->Subscribe([this](const FeatureChangeEvent& change) {
            if (change.Feature == GameFeature::Pets && GetObject().ActiveInHierarchy()) UpdateInventoryView();
        });
    }
}

void PetsGrid::OnEnable() {
    UpdateInventoryView();
}

void PetsGrid::OnDestroy() {
    _changes.Dispose();
}

void PetsGrid::UpdateInventoryView() {
    PetsGridElement* prototype = _prototype.Get();
    if (!_pets || !prototype) return;
    const std::vector<PetInfoWrapper>& roster = _pets->SortedPets();
    engine::Transform* parent = prototype->GetTransform().Parent();
    // With 3 cells and a roster of 5 this adds "PetCell3" and "PetCell4": the name uses the count
    // before the new cell is stored.
    while (_cells.size() < roster.size()) {
        PetsGridElement& cell = engine::Instantiate(*prototype, parent, false);
        cell.GetObject().SetName("PetCell" + std::to_string(_cells.size()));
        _cells.emplace_back(&cell);
    }
    for (std::size_t i = 0; i < _cells.size(); ++i) {
        PetsGridElement* cell = _cells[i].Get();
        if (!cell) continue;
        const bool shown = i < roster.size();
        // Copies of the inactive prototype need switching on, while cells beyond the roster are
        // hidden and kept for later.
        cell->GetObject().SetActive(shown);
        if (!shown) continue;
        const PetInfoWrapper& pet = roster[i];
        const bool poi = pet.Config && _pets->PetCardPoi(*pet.Config);
        // The handler keeps the position, not the pet, so the tap opens whatever the roster holds
        // there at that moment; OpenInfoPanel checks the range again.
        cell->UpdateContent(pet, poi, _localization, _visuals, [this, i] { OpenInfoPanel(i); });
    }
}

void PetsGrid::OpenInfoPanel(std::size_t index) {
    if (!_pets || !_windows || index >= _pets->SortedPets().size()) return;
    _windows->Show<PetDetailsHubWindow>(PetDetailsHubWindow::ShowData{_pets->SortedPets()[index]}, true);
}

}  // namespace game
