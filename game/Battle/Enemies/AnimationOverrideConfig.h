#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "game/Core/App/Definitions/DataAssetById.h"

namespace game {

// The death animations of an enemy kind by the weapon that killed it: the clip of the first set whose
// weapon template is named like the killing hit's source, else the default clip.
class AnimationOverrideConfig final : public DataAssetById {
public:
    static constexpr std::string_view TypeName = "Units.Enemies.AnimationOverrideConfig";

    struct AnimationOverrideSet {
        // The name of the weapon template whose kills play Clip.
        std::string WeaponPrefab;
        engine::AnimationClipPtr Clip;

        template <class V>
        void Visit(V& v) {
            v("WeaponPrefab", WeaponPrefab);
            v("Clip", Clip);
        }
    };

    // Also names the controller's clip that the chosen one replaces.
    engine::AnimationClipPtr DefaultClip;
    std::vector<AnimationOverrideSet> Animations;

    // The clip for a kill by `source`: the first matching set's, else DefaultClip.
    const engine::AnimationClipPtr& ClipFor(std::string_view source) const {
        for (const AnimationOverrideSet& set : Animations) {
            if (set.WeaponPrefab == source) return set.Clip;
        }
        return DefaultClip;
    }

    template <class V>
    void Visit(V& v) {
        v("DefaultClip", DefaultClip);
        v("Animations", Animations);
    }
};

}  // namespace game
