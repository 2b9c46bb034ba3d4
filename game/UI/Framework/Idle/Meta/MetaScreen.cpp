#include "game/UI/Framework/Idle/Meta/MetaScreen.h"

namespace game {

void MetaScreen::Start() {
    for (const TabButton& entry : _tabButtons) {
        if (engine::Button* button = entry.Button.Get()) {
            const MetaScreenTabType tab = entry.Tab;
            button->OnClick().AddListener([this, tab] { SelectTab(tab); }).AddTo(DestroyCancellationToken());
        }
    }
}

void MetaScreen::SelectTab(MetaScreenTabType tab) {
    _current = tab;
    // Copied: a subscriber may subscribe another.
    const auto subscribers = _subscribers;
    for (const auto& subscriber : subscribers) subscriber(tab);
}

}  // namespace game
