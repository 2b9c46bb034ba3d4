/*
 * Puts the might text on screen at start and again on each MightChangedEvent; both paths end in
 * Refresh, which does nothing without a text component or a service.
 */
#include "game/Meta/Might/MightView.h"

#include "game/Meta/Might/MightService.h"

namespace game {

void MightView::Inject(MightService* might, engine::ISubscriber<MightChangedEvent>* mightChanged) {
    _might = might;
    _mightChanged = mightChanged;
}

void MightView::Start() {
    if (_mightChanged)
        _subscription.emplace(_mightChanged->Subscribe([this](const MightChangedEvent&) { Refresh(); }));
    Refresh();
}

void MightView::Refresh() {
    engine::Text* text = _mightText.Get();
    if (text && _might) text->SetText(_might->GetMightAsString());
}

}  // namespace game
