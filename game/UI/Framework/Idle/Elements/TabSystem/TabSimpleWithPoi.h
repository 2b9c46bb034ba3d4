/*
 * Adds badge objects to the everyday tab and switches them on or off together; visiting passes the
 * base tab's fields first, then the badge list.
 */
#pragma once

#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "game/UI/Framework/Idle/Elements/TabSystem/TabSimple.h"

namespace game {

// A tab with badges that draw attention to it.
class TabSimpleWithPoi : public TabSimple {
public:
    std::vector<engine::Ref<engine::SceneObject>> _poi;

    void SetPoiActive(bool isActive) {
        for (const engine::Ref<engine::SceneObject>& badge : _poi) {
            // An entry whose reference yields no object is skipped, and the rest still switch.
            if (engine::SceneObject* object = badge.Get()) object->SetActive(isActive);
        }
    }

    template <class V>
    void Visit(V& v) {
        TabSimple::Visit(v);
        v("_poi", _poi);
    }
};

}  // namespace game
