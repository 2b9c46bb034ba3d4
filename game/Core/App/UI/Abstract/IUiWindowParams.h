#pragma once

namespace game {

// Marks a parameter record TP as the record of the window class TW.
template <class TW, class TP>
struct IUiWindowParams {};

}  // namespace game
