#pragma once

#include "game/Battle/Units/IPartActiveSkill.h"
#include "game/Data/Skills/BasePartSkillData.h"

namespace game {

// Messages of the part skills, published on the message broker.

// An active skill was used, by its button or by auto play.
struct SkillUsedEvent {
    const IPartActiveSkill<PartActiveSkillData>* ActiveSkill = nullptr;
};

}  // namespace game
