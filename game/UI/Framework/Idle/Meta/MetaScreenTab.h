#pragma once

#include "game/UI/Framework/Idle/Elements/TabSystem/TabBase.h"
#include "game/UI/Framework/Idle/Meta/MetaScreenTabType.h"

namespace game {

// A navigation tab of the meta screen: its button, the holder of its page and its looks, and the kind
// of page it opens.
class MetaScreenTab : public TabBase {
public:
    MetaScreenTabType _type = MetaScreenTabType::None;

    MetaScreenTabType Type() const { return _type; }
    engine::SceneObject* Holder() const { return _controlledHolder.Get(); }

    template <class V>
    void Visit(V& v) {
        TabBase::Visit(v);
        v("_type", _type);
    }
};

}  // namespace game
