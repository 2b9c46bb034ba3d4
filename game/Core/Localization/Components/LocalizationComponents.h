#pragma once

namespace game {

// Registers the localised label components by their type names, so that scene and template documents
// can name them. Call once at start, before the first document is read (again does nothing).
void RegisterLocalizationComponents();

}  // namespace game
