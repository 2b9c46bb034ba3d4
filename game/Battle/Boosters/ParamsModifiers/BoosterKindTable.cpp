#include "game/Battle/Boosters/ParamsModifiers/BoosterKindTable.h"

#include "game/Data/Booster/Abstractions/BoosterEffectData.h"

namespace game {

BoosterKindTable& BoosterKindTable::Append(BoosterKind kind) {
    _kinds.push_back(std::move(kind));
    _found.clear();
    _lastType = nullptr;
    return *this;
}

const BoosterKind* BoosterKindTable::Find(const BoosterEffectData& definition) const {
    const std::type_info& info = typeid(definition);
    // The holders add runs of one class: the last answer is kept by its type's address (the map hashes
    // and compares the type's name).
    if (&info == _lastType) return _lastIndex < 0 ? nullptr : &_kinds[static_cast<std::size_t>(_lastIndex)];
    const std::type_index type(info);
    if (const auto found = _found.find(type); found != _found.end()) {
        _lastType = &info;
        _lastIndex = found->second;
        return found->second < 0 ? nullptr : &_kinds[static_cast<std::size_t>(found->second)];
    }
    int index = -1;
    for (std::size_t i = 0; i < _kinds.size(); ++i) {
        if (_kinds[i].matches(definition)) {
            index = static_cast<int>(i);
            break;
        }
    }
    _found.emplace(type, index);
    _lastType = &info;
    _lastIndex = index;
    return index < 0 ? nullptr : &_kinds[static_cast<std::size_t>(index)];
}

}  // namespace game
