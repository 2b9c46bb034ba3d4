#pragma once

namespace game {

// A persistent state record: a plain data object with a public parameterless constructor, a
// `static constexpr std::string_view TypeName` (its full type name, which names its save file) and a
// field visitor (`template <class V> void Visit(V& v)`) listing its stored members.
class IState {
public:
    virtual ~IState() = default;
};

}  // namespace game
