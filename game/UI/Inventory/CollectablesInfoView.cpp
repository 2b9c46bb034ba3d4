/*
 * Shows one collectable set as a picture, a mark for an unfinished set and one stat row per piece.
 * SetUp runs the base fill first, which calls back into SetCollectableView, and then goes through
 * the rows. Rows are added when a set needs more than exist and are hidden, not destroyed, when a
 * smaller set follows.
 */
#include "game/UI/Inventory/CollectablesInfoView.h"

#include "engine/di_scene/SceneInjection.h"
#include "engine/scene/Instantiate.h"
#include "game/Data/Idle/Collectables/CollectableSetConfig.h"

namespace game {

void CollectablesInfoView::Awake() {
    if (engine::Button* close = _closeButton.Get())
        close->OnClick()
            .AddListener([this] { GetObject().SetActive(false); })
            .AddTo(DestroyCancellationToken());
    // The template stays hidden and serves for copying; SetUp makes each row in use visible.
    if (ParamStatView* row = _statTemplate.Get()) row->GetObject().SetActive(false);
}

void CollectablesInfoView::SetUp(const CollectablesInventoryItem& item) {
    CollectablesBaseView::SetUp(item);
    if (!_data) return;
    const int collected = CollectedCount();
    for (int i = 0; i < _data->MaxLvl(); ++i) {
        // After a set of 3, a set of 5 reuses three rows and makes two more, Stat4 and Stat5.
        if (i >= static_cast<int>(_rows.size())) {
            ParamStatView* prototype = _statTemplate.Get();
            engine::Transform* holder = _statsHolder.Get();
            if (!prototype || !holder) return;
            engine::SceneObject& copy = _resolver
                                            ? engine::Instantiate(*_resolver, prototype->GetObject(), holder)
                                            : engine::Instantiate(prototype->GetObject(), holder);
            copy.SetName("Stat" + std::to_string(i + 1));
            // A copy without a ParamStatView is stored as null, which keeps row i matched to piece
            // i; the loops skip it.
            _rows.push_back(copy.GetComponent<ParamStatView>());
        }
        ParamStatView* row = _rows[static_cast<std::size_t>(i)];
        if (!row) continue;
        row->GetObject().SetActive(true);
        // With 2 pieces collected, indexes 0 and 1 are active and are numbered 1 and 2.
        row->SetUp(_data->Collectables[static_cast<std::size_t>(i)].Effect, i < collected, i + 1);
    }
    // Rows of a bigger set shown before stay out of sight.
    for (std::size_t i = static_cast<std::size_t>(_data->MaxLvl()); i < _rows.size(); ++i)
        if (_rows[i]) _rows[i]->GetObject().SetActive(false);
}

void CollectablesInfoView::SetCollectableView() {
    if (!_data) return;
    const int collected = CollectedCount();
    if (engine::Image* image = _setImage.Get())
        if (engine::SpritePtr picture = _data->GetCollectableSetImage(collected)) image->SetSprite(picture);
    if (engine::SceneObject* mark = _notFinished.Get()) mark->SetActive(collected != _data->MaxLvl());
}

}  // namespace game
