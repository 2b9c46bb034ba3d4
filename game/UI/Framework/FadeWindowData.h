#pragma once

#include "game/Core/App/UI/Abstract/IUiWindowParams.h"

namespace game {

// The parameter record of a fading window TW: whether it fades in before its show animation and out
// after its hide animation. The base of every reward window's record TM.
template <class TW, class TM>
class FadeWindowData : public IUiWindowParams<TW, TM> {
public:
    FadeWindowData(bool fadeInOnShow, bool fadeOutOnHide)
        : FadeInOnShow(fadeInOnShow), FadeOutOnHide(fadeOutOnHide) {}

    bool FadeInOnShow;
    bool FadeOutOnHide;
};

}  // namespace game
