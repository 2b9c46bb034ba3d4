#pragma once

#include <string_view>
#include <vector>

#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "game/Progress/Artifacts/Data/ArtifactType.h"
#include "game/UI/Artifacts/ArtifactSlot.h"
#include "game/UI/Artifacts/ArtifactView.h"
#include "game/Utils/Event.h"

namespace game {

class ArtifactsModule;

// The six slots with the attuned artifacts; a tap on a filled slot shows its card.
class ArtifactsSlotsContainer : public engine::Component, public engine::Injectable<ArtifactsSlotsContainer> {
public:
    static constexpr std::string_view TypeName = "ArtifactsSlotsContainer";

    // The views of Slot1 to Slot6, in slot order.
    std::vector<engine::Ref<ArtifactSlot>> _slots;
    engine::Ref<ArtifactView> _artifactInfoView;
    engine::Ref<engine::Button> _infoCloseButton;

    void Inject(ArtifactsModule* module = nullptr) { _module = module; }
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

    void UpdateAllSlots();
    void UpdateSlotView(ArtifactType type);
    void ShowInfo(const std::shared_ptr<ArtifactData>& artifact);
    void CloseInfo();

    template <class V>
    void Visit(V& v) {
        v("_slots", _slots);
        v("_artifactInfoView", _artifactInfoView);
        v("_infoCloseButton", _infoCloseButton);
    }

private:
    ArtifactsModule* _module = nullptr;
    Event<ArtifactType>::Subscription _attuned;
    bool _started = false;
};

}  // namespace game
