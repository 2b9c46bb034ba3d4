#pragma once

#include <string>
#include <string_view>

#include "app/tools/MeshMaker/BuiltMesh.h"

namespace app {

// Writes a mesh as a glTF 2.0 document with its buffer inside (base64): one mesh named `name`, one
// triangle primitive per sub-mesh with positions, normals, texture coordinates and indices, and a
// material slot named after each sub-mesh. glTF's space is right-handed with counter-clockwise front
// faces, so z is mirrored and the winding turned (what the engine's reader undoes). The same mesh
// always gives the same text.
class GltfWriter {
public:
    static std::string Write(const BuiltMesh& mesh, std::string_view name);
};

}  // namespace app
