#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Progress/Pets/PetSkinWrapper.h"

namespace game {

class ILocalizationManager;
class PetController;
class PetSkinsModule;

// The wardrobe's panel of the selected skin: its picture, name, rarity and description, its level
// steps (the reached ones lit), the tokens toward its next level, and the buttons that upgrade (or
// unlock) and wear it. Wearing a worn skin or a skin of a pet not owned shows why and changes nothing.
class PetSkinUpgradePanel : public engine::Component {
public:
    static constexpr std::string_view TypeName = "PetSkinUpgradePanel";

    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Text> _skinName;
    engine::Ref<engine::Text> _rarityName;
    engine::Ref<engine::Text> _skinDesc;
    std::vector<engine::Ref<engine::Text>> _effects;
    engine::Ref<engine::Text> _noEffects;
    engine::Ref<engine::Image> _tokenIcon;
    engine::Ref<engine::Text> _tokenCount;
    engine::Ref<engine::Button> _upgradeButton;
    engine::Ref<engine::Text> _upgradeBtnText;
    engine::Ref<engine::SceneObject> _poi;
    engine::Ref<engine::Button> _equipButton;
    engine::Ref<engine::Text> _equipBtnText;
    // The pop-up line of a refused wear.
    engine::Ref<engine::Text> _message;

    // Every service may be missing (a test scene).
    void Bind(PetSkinsModule* skins, PetController* pets, ILocalizationManager* localization);
    // Shows the skin with its current record.
    void Show(const PetSkinWrapper& skin);
    const PetSkinConfig* Skin() const { return _skin.Config; }
    void Start() override;
    void Upgrade();
    void Equip();
    // The text of the refused wear; empty when none is shown.
    const std::string& Message() const { return _shownMessage; }

    template <class V>
    void Visit(V& v) {
        v("_icon", _icon);
        v("_skinName", _skinName);
        v("_rarityName", _rarityName);
        v("_skinDesc", _skinDesc);
        v("_effects", _effects);
        v("_noEffects", _noEffects);
        v("_tokenIcon", _tokenIcon);
        v("_tokenCount", _tokenCount);
        v("_upgradeButton", _upgradeButton);
        v("_upgradeBtnText", _upgradeBtnText);
        v("_poi", _poi);
        v("_equipButton", _equipButton);
        v("_equipBtnText", _equipBtnText);
        v("_message", _message);
    }

private:
    void Refresh();
    void ShowMessage(const std::string& key);

    PetSkinsModule* _skins = nullptr;
    PetController* _pets = nullptr;
    ILocalizationManager* _localization = nullptr;
    PetSkinWrapper _skin;
    std::string _shownMessage;
};

}  // namespace game
