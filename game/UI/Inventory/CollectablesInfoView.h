#pragma once

#include <string_view>
#include <vector>

#include "engine/di/Injectable.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "game/Core/App/UI/Abstract/IUiWindow.h"
#include "game/UI/Framework/ParamStatView.h"
#include "game/UI/Inventory/CollectablesBaseView.h"

namespace engine {
class Container;
}

namespace game {

// The window of one collectable set: the picture of the pieces collected so far, one stat row per piece
// (active once collected, numbered from 1) and a mark while the set is not complete. Kept by the window
// manager; its rows are made on first need and reused.
class CollectablesInfoView : public CollectablesBaseView,
                             public IUiWindow<CollectablesInfoView>,
                             public engine::Injectable<CollectablesInfoView> {
public:
    static constexpr std::string_view TypeName = "CollectablesInfoView";

    engine::Ref<engine::Transform> _statsHolder;
    engine::Ref<ParamStatView> _statTemplate;
    engine::Ref<engine::SceneObject> _notFinished;
    engine::Ref<engine::Button> _closeButton;

    void Inject(engine::Container& resolver, ILocalizationManager* localization = nullptr,
                CollectablesModule* collectables = nullptr) {
        _resolver = &resolver;
        InjectBase(localization, collectables);
    }

    engine::Component& WindowComponent() override { return *this; }
    void Awake() override;
    void SetUp(const CollectablesInventoryItem& item) override;
    void SetCollectableView() override;
    const std::vector<ParamStatView*>& Rows() const { return _rows; }

    template <class V>
    void Visit(V& v) {
        CollectablesBaseView::Visit(v);
        v("_statsHolder", _statsHolder);
        v("_statTemplate", _statTemplate);
        v("_notFinished", _notFinished);
        v("_closeButton", _closeButton);
    }

private:
    engine::Container* _resolver = nullptr;
    std::vector<ParamStatView*> _rows;
};

}  // namespace game
