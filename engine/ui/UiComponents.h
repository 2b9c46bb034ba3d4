#pragma once

namespace engine {

// Registers every UI component type under its type name, so that scene and template documents can
// name them ("Image", "Button", "VerticalLayoutGroup", ...). Called by the UI system; idempotent.
void RegisterUiComponents();

}  // namespace engine
