#pragma once

namespace game {

// Registers the component types of the UI framework (window manager, windows) for documents.
void RegisterUiComponents();

}  // namespace game
