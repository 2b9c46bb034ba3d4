#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/Core/App/Definitions/DefinitionReference.h"
#include "game/Core/App/Definitions/IDefinition.h"
#include "game/Data/Booster/Abstractions/BoosterEffectData.h"
#include "game/Data/Locks/Lock.h"
#include "game/Utils/OptionalValue/Optional.h"

namespace game {

// How one golden stat acts and shows: the effect whose stacks it grants, its pictures, the format of
// its value (one placeholder), the value from which its total drops the fraction, and its name's key.
struct StatVisualSettings {
    DefinitionReference<BoosterEffectData> Booster;
    std::string Icon;
    std::string SmallIcon;
    std::string ValueFormat = "{0}";
    Optional<float> OmitDecimalPartAfter;
    std::string StatNameKey;

    template <class V>
    void Visit(V& v) {
        v("Booster", Booster);
        v("Icon", Icon);
        v("SmallIcon", SmallIcon);
        v("ValueFormat", ValueFormat);
        v("OmitDecimalPartAfter", OmitDecimalPartAfter);
        v("StatNameKey", StatNameKey);
    }
};

// The drink's picture from a share of the golden level bought (0 to 1).
struct MocktailSpriteSetting {
    float ProgressPercent = 0.0f;
    std::string Sprite;

    template <class V>
    void Visit(V& v) {
        v("ProgressPercent", ProgressPercent);
        v("Sprite", Sprite);
    }
};

// The golden upgrade's lock, its four stats (Damage, Health, Coins, Exp, in that order) and the
// drink's pictures in rising progress.
class GoldenUpgradeBoostersConfig final : public IDefinitionSingle, public IDefinitionWithReferences {
public:
    static constexpr std::string_view TypeName = "Meta.GoldenUpgrade.Data.GoldenUpgradeBoostersConfig";
    static constexpr std::size_t StatCount = 4;

    std::shared_ptr<Lock> FeatureLock;
    std::vector<StatVisualSettings> Stats;
    std::vector<MocktailSpriteSetting> mocktailSprites;

    // The first picture while its progress lies above `progress`; else the last of the run of pictures
    // from the first whose progress is at most `progress`. Throws InvalidOperationException when there
    // are none.
    const std::string& GetMocktailSprite(float progress) const;

    // Links the stats' effects; fails naming the field unless there are exactly four stats, each with
    // an effect, and at least one picture.
    void LinkReferences(IDefinitionsProvider& definitions) override;

    template <class V>
    void Visit(V& v) {
        v("FeatureLock", FeatureLock);
        v("Stats", Stats);
        v("mocktailSprites", mocktailSprites);
    }
};

}  // namespace game
