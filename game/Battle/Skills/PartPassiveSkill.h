#pragma once

#include "game/Battle/Skills/IPartPassiveSkill.h"
#include "game/Data/Idle/Parts/EquipType.h"
#include "game/Data/Idle/Parts/PartTier.h"
#include "game/Data/Skills/BasePartSkillData.h"

namespace game {

// A passive skill whose definition is of kind T.
template <class T>
class PartPassiveSkill : public IPartPassiveSkill<PartPassiveSkillData> {
public:
    // `data` must outlive the skill.
    PartPassiveSkill(const T& data, PartTier tier, EquipType source)
        : Tier(tier), Source(source), _data(data) {}

    const PartPassiveSkillData& Data() const override { return _data; }
    const T& SkillData() const { return _data; }
    // The last entry whose tier is at or below the skill's, or null.
    const TierVisualEffect* GetVisualEffects() const override {
        const TierVisualEffect* found = nullptr;
        for (const TierVisualEffect& effect : _data.VisualEffects) {
            if (static_cast<int>(effect.Tier) <= static_cast<int>(Tier)) found = &effect;
        }
        return found;
    }
    void Dispose() override {}

    const PartTier Tier;
    const EquipType Source;

private:
    const T& _data;
};

}  // namespace game
