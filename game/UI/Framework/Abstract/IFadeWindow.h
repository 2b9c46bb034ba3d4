#pragma once

#include "game/Core/App/Localization/Abstractions/ILocalizedObject.h"
#include "game/Core/App/UI/Abstract/IUiWindow.h"
#include "game/UI/Framework/Abstract/IAnimatedWindow.h"
#include "game/UI/Framework/Abstract/IAwaitableWindow.h"

namespace game {

// An awaitable, animated window whose texts follow the language; IFadeWindow<TW, TM> takes the
// parameter record TM.
template <class TW = void, class TM = void>
class IFadeWindow;

template <>
class IFadeWindow<void, void> : public IAwaitableWindow, public IAnimatedWindow, public ILocalizedObject {};

template <class TW, class TM>
class IFadeWindow : public IFadeWindow<>, public IUiWindow<TW, TM> {};

}  // namespace game
