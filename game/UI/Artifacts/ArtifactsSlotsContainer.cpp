/*
 * Keeps a row of slot views in step with the artifacts module and shows or hides one shared info
 * card. Start wires three inputs: the module's attune event redraws one slot, a slot's tap fills
 * the card and the close button hides it. The module may be null, and each view reference is
 * checked before use.
 */
#include "game/UI/Artifacts/ArtifactsSlotsContainer.h"

#include "engine/scene/SceneObject.h"
#include "game/Progress/Artifacts/Core/ArtifactsModule.h"

namespace game {

void ArtifactsSlotsContainer::Start() {
    if (_module)
        _attuned = _module->OnArtifactAttuned.Subscribe([this](ArtifactType type) { UpdateSlotView(type); });
    for (engine::Ref<ArtifactSlot>& slot : _slots)
        if (ArtifactSlot* view = slot.Get())
            view->SetActionOnTap(
                [this](const std::shared_ptr<ArtifactData>& artifact) { ShowInfo(artifact); });
    if (engine::Button* close = _infoCloseButton.Get())
        close->OnClick().AddListener([this] { CloseInfo(); }).AddTo(DestroyCancellationToken());
    _started = true;
    UpdateAllSlots();
}

void ArtifactsSlotsContainer::OnEnable() {
    // An enable that comes before Start does nothing here, because Start fills the slots itself
    // once the wiring is done.
    if (_started) UpdateAllSlots();
}

void ArtifactsSlotsContainer::OnDestroy() {
    _attuned.Dispose();
}

void ArtifactsSlotsContainer::UpdateAllSlots() {
    if (!_module) return;
    for (std::size_t i = 0; i < _slots.size(); ++i)
        if (ArtifactSlot* view = _slots[i].Get()) view->SetUp((*_module)[static_cast<ArtifactType>(i + 1)]);
}

void ArtifactsSlotsContainer::UpdateSlotView(ArtifactType type) {
    if (!_module) return;
    // Types count from 1 and views from 0, so type value 3 uses _slots[2]. Value 0 would wrap to a
    // huge index, and the next line turns it away.
    const auto index = static_cast<std::size_t>(type) - 1;
    if (type < ArtifactType::Slot1 || index >= _slots.size()) return;
    if (ArtifactSlot* view = _slots[index].Get()) view->SetUp((*_module)[type]);
}

void ArtifactsSlotsContainer::ShowInfo(const std::shared_ptr<ArtifactData>& artifact) {
    ArtifactView* info = _artifactInfoView.Get();
    if (!info || !artifact) return;
    info->SetUp(artifact);
    info->GetObject().SetActive(true);
}

void ArtifactsSlotsContainer::CloseInfo() {
    if (ArtifactView* info = _artifactInfoView.Get()) info->GetObject().SetActive(false);
}

}  // namespace game
