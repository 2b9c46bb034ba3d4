#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/Sprite.h"
#include "game/Battle/EffectCards/EffectCardTypes.h"
#include "game/Core/App/Definitions/DataAssetById.h"
#include "game/Core/App/Definitions/DefinitionRef.h"
#include "game/Core/App/Definitions/DefinitionReference.h"
#include "game/Data/GameResources/GameResource.h"
#include "game/Data/Idle/Rarity/EffectToApply.h"
#include "game/Data/Locks/Lock.h"
#include "game/Data/Units/EnemyTag.h"

namespace game {

// One effect card: a booster for the player or for every enemy, a resource, or extra enemies, offered
// while its lock (none: always) is open. A data asset named by its id; pools list cards by id.
class EffectCardData final : public DataAssetById, public IDefinitionWithReferences {
public:
    static constexpr std::string_view TypeName = "Meta.EffectCards.EffectCardData";
    // The prefix of a spawn card's text key, followed by "_" and the enemy tag.
    static constexpr std::string_view EnemySpawnLocaleKey = "EffectCard_SpawnEnemy";

    const Lock* AvailabilityLock() const { return _availabilityLock.get(); }
    game::EffectCardType EffectCardType() const { return _effectCardType; }
    const game::EffectToApply& EffectToApply() const { return _effectToApply; }
    // Null when the card grants no resource.
    const game::GameResource* GameResource() const { return _gameResource.Get(); }
    float ResourceAmount() const { return _resourceAmount; }
    game::EnemyTag EnemyTag() const { return _enemyTag; }
    std::int32_t AmountToSpawn() const { return _amountToSpawn; }
    bool IsUnique() const { return _isUnique; }
    std::int32_t Weight() const { return _weight; }
    engine::SpritePtr Icon() const { return _icon; }
    const std::string& LocaleKey() const { return _localeKey; }
    const std::string& DescriptionLocaleKey() const { return _descriptionLocaleKey; }
    const std::string& AnalyticsName() const { return _analyticsName; }

    // Which payload fields the card's type uses (the others are left at their defaults).
    bool ShouldShowResourceType() const { return _effectCardType == EffectCardType::AddResource; }
    bool ShouldShowEffectToApply() const {
        return _effectCardType == EffectCardType::ApplyPlayerEffect ||
               _effectCardType == EffectCardType::ApplyEnemyEffect;
    }
    bool ShouldShowSpawnEnemy() const { return _effectCardType == EffectCardType::SpawnEnemy; }

    // Links the card's effect; a missing booster fails the start naming the card.
    void LinkReferences(IDefinitionsProvider& definitions) override;

    template <class V>
    void Visit(V& v) {
        v("_availabilityLock", _availabilityLock);
        v("_effectCardType", _effectCardType);
        v("_effectToApply", _effectToApply);
        v("_gameResource", _gameResource);
        v("_resourceAmount", _resourceAmount);
        v("_enemyTag", _enemyTag);
        v("_amountToSpawn", _amountToSpawn);
        v("_isUnique", _isUnique);
        v("_weight", _weight);
        v("_icon", _icon);
        v("_localeKey", _localeKey);
        v("_descriptionLocaleKey", _descriptionLocaleKey);
        v("_analyticsName", _analyticsName);
    }

    // Read from the asset (or set by code that builds cards); read through the properties above.
    std::shared_ptr<Lock> _availabilityLock;
    game::EffectCardType _effectCardType = EffectCardType::None;
    game::EffectToApply _effectToApply;
    DefinitionRef<game::GameResource> _gameResource;
    float _resourceAmount = 0;
    game::EnemyTag _enemyTag{};
    std::int32_t _amountToSpawn = 0;
    bool _isUnique = false;
    std::int32_t _weight = 1;
    engine::SpritePtr _icon;
    std::string _localeKey;
    std::string _descriptionLocaleKey;
    std::string _analyticsName;
};

}  // namespace game
