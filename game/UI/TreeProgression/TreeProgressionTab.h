#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/Data/TreeProgression/TreeAbilities.h"
#include "game/UI/Framework/Idle/Elements/TabSystem/TabBase.h"
#include "game/UI/Framework/Idle/Elements/TabSystem/TabSystemBase.h"

namespace game {

// The tab of one talent tree; its page holds the tree's nodes.
class TreeProgressionTab : public TabBase {
public:
    TreeAbilities::TreeType TreeType = TreeAbilities::TreeType::Attack;

    engine::Transform* Holder() const {
        engine::SceneObject* holder = _controlledHolder.Get();
        return holder ? &holder->GetTransform() : nullptr;
    }

    template <class V>
    void Visit(V& v) {
        TabBase::Visit(v);
        v("TreeType", TreeType);
    }
};

// The tabs of the talent tree window.
class TreeProgressionTabSystem : public TabSystemBase<TreeProgressionTab> {
public:
    using TabSystemBase<TreeProgressionTab>::TabSystemBase;

    // The first tab of that tree; none without.
    TreeProgressionTab* GetTab(TreeAbilities::TreeType type) const {
        for (TreeProgressionTab* tab : Tabs())
            if (tab->TreeType == type) return tab;
        return nullptr;
    }
};

}  // namespace game
