#pragma once

#include "game/UI/Framework/Idle/Elements/TabSystem/TabBase.h"
#include "game/UI/Framework/Idle/Meta/IMetaScreenTabContent.h"
#include "game/UI/Framework/Idle/Meta/MetaScreenTabType.h"

namespace game {

// A navigation tab of the meta screen: its button, the holder of its page and its looks, and the kind
// of page it opens.
class MetaScreenTab : public TabBase {
public:
    MetaScreenTabType _type = MetaScreenTabType::None;

    MetaScreenTabType Type() const { return _type; }
    engine::SceneObject* Holder() const { return _controlledHolder.Get(); }

    // Hands the message to the page's content, on the holder or below it (looked up once).
    void OpenWithParams(const IForceOpenTab& parameters) {
        if (!_contentLooked) {
            _contentLooked = true;
            if (engine::SceneObject* holder = Holder())
                _tabContent = holder->GetComponentInChildren<IMetaScreenTabContent>(true);
        }
        if (_tabContent) _tabContent->Open(parameters);
    }

    template <class V>
    void Visit(V& v) {
        TabBase::Visit(v);
        v("_type", _type);
    }

private:
    IMetaScreenTabContent* _tabContent = nullptr;
    bool _contentLooked = false;
};

}  // namespace game
