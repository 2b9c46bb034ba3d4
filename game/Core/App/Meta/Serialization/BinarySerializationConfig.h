#pragma once

#include <string_view>

#include "engine/platform/Application.h"

namespace game {

// The form of the configuration tables (a configuration data asset): the compact binary form when
// UseBinarySerialization is true, JSON otherwise.
class BinarySerializationConfig {
public:
    static constexpr std::string_view TypeName = "Core.Meta.Serialization.BinarySerializationConfig";

    // The form inside the development editor, and in a built game.
    bool UseInEditor = false;
    bool UseInBuild = true;

    bool UseBinarySerialization() const {
        return UseBinarySerializationWhere(engine::Application::IsEditor());
    }
    bool UseBinarySerializationWhere(bool inEditor) const { return inEditor ? UseInEditor : UseInBuild; }

    template <class V>
    void Visit(V& v) {
        v("UseInEditor", UseInEditor);
        v("UseInBuild", UseInBuild);
    }
};

}  // namespace game
