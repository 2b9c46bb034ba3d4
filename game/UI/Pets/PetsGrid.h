#pragma once

#include <string_view>
#include <vector>

#include "engine/di/Injectable.h"
#include "engine/messaging/ISubscriber.h"
#include "engine/messaging/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/Progress/StatChange/FeatureChangeEvent.h"
#include "game/UI/Pets/PetsGridElement.h"

namespace game {

class ILocalizationManager;
class PetController;
class PetsVisualConfig;
class UiWindowsManager;

// The inventory's pets tab: one cell per pet of the roster, in its order ("PetCell0", "PetCell1", ...,
// copies of the inactive prototype cell); a tap opens the pet's details window. The cells follow every
// change of the pets while the tab is shown.
class PetsGrid : public engine::Component, public engine::Injectable<PetsGrid> {
public:
    static constexpr std::string_view TypeName = "PetsGrid";

    engine::Ref<PetsGridElement> _prototype;

    // Every service may be missing (a test scene): without the controller the grid stays empty.
    void Inject(PetController* pets = nullptr, UiWindowsManager* windows = nullptr,
                ILocalizationManager* localization = nullptr, PetsVisualConfig* visuals = nullptr,
                engine::ISubscriber<FeatureChangeEvent>* featureChanges = nullptr);
    void OnEnable() override;
    void OnDestroy() override;

    // Refills the cells from the roster.
    void UpdateInventoryView();
    const std::vector<engine::Ref<PetsGridElement>>& Cells() const { return _cells; }

    template <class V>
    void Visit(V& v) {
        v("_prototype", _prototype);
    }

private:
    void OpenInfoPanel(std::size_t index);

    PetController* _pets = nullptr;
    UiWindowsManager* _windows = nullptr;
    ILocalizationManager* _localization = nullptr;
    PetsVisualConfig* _visuals = nullptr;
    std::vector<engine::Ref<PetsGridElement>> _cells;
    engine::Subscription _changes;
};

}  // namespace game
