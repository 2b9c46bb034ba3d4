#pragma once

#include "game/Battle/Units/IPartSkill.h"

namespace game {

// A skill that is present while its part is equipped.
template <class TData>
class IPartPassiveSkill : public IPartSkill<TData> {};

}  // namespace game
