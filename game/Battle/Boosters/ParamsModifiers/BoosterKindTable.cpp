#include "game/Battle/Boosters/ParamsModifiers/BoosterKindTable.h"

#include "game/Data/Booster/Abstractions/BoosterEffectData.h"

namespace game {

BoosterKindTable& BoosterKindTable::Append(BoosterKind kind) {
    _kinds.push_back(std::move(kind));
    _found.clear();
    return *this;
}

const BoosterKind* BoosterKindTable::Find(const BoosterEffectData& definition) const {
    const std::type_index type(typeid(definition));
    if (const auto found = _found.find(type); found != _found.end())
        return found->second < 0 ? nullptr : &_kinds[static_cast<std::size_t>(found->second)];
    int index = -1;
    for (std::size_t i = 0; i < _kinds.size(); ++i) {
        if (_kinds[i].matches(definition)) {
            index = static_cast<int>(i);
            break;
        }
    }
    _found.emplace(type, index);
    return index < 0 ? nullptr : &_kinds[static_cast<std::size_t>(index)];
}

}  // namespace game
