#pragma once

#include <string>
#include <string_view>

#include "game/Core/App/Definitions/DefinitionRef.h"
#include "game/Core/App/Definitions/IDefinition.h"
#include "game/Data/GameResources/GameResource.h"

namespace game {

// A reward-only amount that is paid in BaseResource after scaling; never kept in the wallet. It shows
// as its base resource: icons and localisation keys are the base's.
class ScaledGameResource : public GameResourceBase {
public:
    DefinitionRef<GameResource> BaseResource;

    engine::SpritePtr Icon() const override;
    engine::SpritePtr ContainerIcon() const override;
    std::string TitleLocalizationKey() const override;
    std::string DescLocalizationKey() const override;

    template <class V>
    void Visit(V& v) {
        GameResourceBase::Visit(v);
        v("BaseResource", BaseResource);
    }
};

// Hours of the offline radar's coin income, paid in coins.
class CoinsScaledByRadarResource final : public ScaledGameResource, public IDefinitionSingle {
public:
    static constexpr std::string_view TypeName = "Data.GameResources.CoinsScaledByRadarResource";
};

// A multiple of the current chapter's followers, paid in followers.
class FollowersScaledByLeaderboardResource final : public ScaledGameResource, public IDefinitionSingle {
public:
    static constexpr std::string_view TypeName = "Data.GameResources.FollowersScaledByLeaderboardResource";
};

}  // namespace game
