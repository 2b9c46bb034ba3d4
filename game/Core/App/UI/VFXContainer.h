#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"
#include "game/Core/App/UI/Abstract/IUiWindow.h"

namespace game {

// The window layer of UI effects: other features place their effects inside Container, which its show
// puts behind its siblings.
class VFXContainer : public engine::Component, public IUiWindow<VFXContainer> {
public:
    static constexpr std::string_view TypeName = "VFXContainer";

    engine::Ref<engine::RectTransform> container;

    engine::Component& WindowComponent() override { return *this; }
    engine::RectTransform* Container() const { return container.Get(); }
    void OnShow() override {
        if (engine::RectTransform* rect = container.Get()) rect->SetAsFirstSibling();
    }

    template <class V>
    void Visit(V& v) {
        v("container", container);
    }
};

}  // namespace game
