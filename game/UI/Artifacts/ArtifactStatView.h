#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Data/Idle/Rarity/EffectToApply.h"
#include "game/Data/Idle/Rarity/RarityType.h"

namespace game {

class ILocalizationManager;

// One stat row of an artifact card: the stat's name, its signed value coloured by how it compares with
// another artifact's, and a dot of the stat's rarity colour. An inactive row shows its empty look.
class ArtifactStatView : public engine::Component, public engine::Injectable<ArtifactStatView> {
public:
    static constexpr std::string_view TypeName = "ArtifactStatView";

    enum class Diff : std::int32_t { Worse = 0, Equal = 1, Better = 2 };

    engine::Ref<engine::Text> _statText;
    engine::Ref<engine::Text> _statValue;
    engine::Ref<engine::Image> _rarityIcon;
    engine::Ref<engine::SceneObject> _activeBack;
    engine::Ref<engine::SceneObject> _inactiveBack;

    void Inject(ILocalizationManager* localization = nullptr) { _localization = localization; }

    void SetUpArtifactStatView(const EffectToApply* stat, bool active, Diff diff, RarityType rarityType);
    // The name alone; the value styled by the stored comparison.
    void SetText(const std::string& paramText, const std::string& value, bool isActive);
    Diff CurrentDiff() const { return _diff; }

    // The signed value text of the effect at its stacks ("+12%", "+3").
    static std::string ValueText(const EffectToApply& stat);
    // The localized name of the effect's parameter.
    static std::string NameText(const EffectToApply& stat, ILocalizationManager* localization);

    template <class V>
    void Visit(V& v) {
        v("_statText", _statText);
        v("_statValue", _statValue);
        v("_rarityIcon", _rarityIcon);
        v("_activeBack", _activeBack);
        v("_inactiveBack", _inactiveBack);
    }

private:
    ILocalizationManager* _localization = nullptr;
    Diff _diff = Diff::Equal;
};

}  // namespace game
