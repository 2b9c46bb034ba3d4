#include "game/UI/Artifacts/ArtifactsSlotsContainer.h"

#include "engine/scene/SceneObject.h"
#include "game/Progress/Artifacts/Core/ArtifactsModule.h"

namespace game {

void ArtifactsSlotsContainer::Start() {
    if (_module)
        _attuned = _module->OnArtifactAttuned.Subscribe([this](ArtifactType type) { UpdateSlotView(type); });
    for (auto& [type, slot] : _slots)
        if (ArtifactSlot* view = slot.Get())
            view->SetActionOnTap(
                [this](const std::shared_ptr<ArtifactData>& artifact) { ShowInfo(artifact); });
    if (engine::Button* close = _infoCloseButton.Get())
        close->OnClick().AddListener([this] { CloseInfo(); }).AddTo(DestroyCancellationToken());
    _started = true;
    UpdateAllSlots();
}

void ArtifactsSlotsContainer::OnEnable() {
    if (_started) UpdateAllSlots();
}

void ArtifactsSlotsContainer::OnDestroy() {
    _attuned.Dispose();
}

void ArtifactsSlotsContainer::UpdateAllSlots() {
    if (!_module) return;
    for (auto& [type, slot] : _slots)
        if (ArtifactSlot* view = slot.Get()) view->SetUp((*_module)[type]);
}

void ArtifactsSlotsContainer::UpdateSlotView(ArtifactType type) {
    if (!_module) return;
    const auto found = _slots.find(type);
    if (found == _slots.end()) return;
    if (ArtifactSlot* view = found->second.Get()) view->SetUp((*_module)[type]);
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
