#pragma once

namespace engine {

// Makes the visual-effect component types known to scene and template documents by name (the
// engine calls it once at start).
void RegisterVfxComponents();

}  // namespace engine
