#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "game/Core/App/UI/Abstract/IBackButtonHandler.h"
#include "game/Core/App/UI/Abstract/IUiWindow.h"
#include "game/UI/Framework/Idle/Meta/MetaScreenTabType.h"

namespace game {

// The meta scene's shell window with its navigation tabs; tells its subscribers of every tab change.
class MetaScreen : public engine::Component, public IUiWindow<MetaScreen>, public IBackButtonHandler {
public:
    // The back key never takes the hub away.
    void HandleBackButton() override {}
    static constexpr std::string_view TypeName = "MetaScreen";

    // A navigation button and the tab it opens.
    struct TabButton {
        engine::Ref<engine::Button> Button;
        MetaScreenTabType Tab = MetaScreenTabType::None;

        template <class V>
        void Visit(V& v) {
            v("Button", Button);
            v("Tab", Tab);
        }
    };

    std::vector<TabButton> _tabButtons;

    engine::Component& WindowComponent() override { return *this; }
    void Start() override;

    // Calls `callback` with the new tab on every tab change.
    void SubscribeTo(std::function<void(MetaScreenTabType)> callback) {
        _subscribers.push_back(std::move(callback));
    }
    void SelectTab(MetaScreenTabType tab);
    MetaScreenTabType CurrentTab() const { return _current; }

    template <class V>
    void Visit(V& v) {
        v("_tabButtons", _tabButtons);
    }

private:
    std::vector<std::function<void(MetaScreenTabType)>> _subscribers;
    MetaScreenTabType _current = MetaScreenTabType::None;
};

}  // namespace game
