/*
 * Drives the panel of one selected skin. Show stores a copy of the skin's record, and Refresh
 * writes it into whichever widgets are linked. The upgrade and wear taps go through the skins
 * module and then end in Refresh, which takes the module's current record before drawing. A
 * refusal travels as finished text in _shownMessage, cleared at the start of the next accepted
 * action or Show. Bind only stores pointers and redraws nothing, so it has to come before Show.
 */
#include "game/UI/Pets/PetSkinUpgradePanel.h"

#include <cstddef>
#include <optional>

#include "engine/math/Color.h"
#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Progress/Pets/PetController.h"
#include "game/Progress/Pets/PetSkinsModule.h"
#include "game/UI/Pets/PetTexts.h"

namespace game {

namespace {

const engine::Color StepActive{1, 1, 1, 1};
const engine::Color StepInactive{0.5f, 0.53f, 0.6f, 1};
const engine::Color TokensShort{1, 0.35f, 0.3f, 1};

}  // namespace

void PetSkinUpgradePanel::Bind(PetSkinsModule* skins, PetController* pets,
                               ILocalizationManager* localization) {
    _skins = skins;
    _pets = pets;
    _localization = localization;
}

void PetSkinUpgradePanel::Start() {
    // The listeners capture this, so they are tied to the destroy token and end with the
    // component.
    if (engine::Button* upgrade = _upgradeButton.Get())
        upgrade->OnClick().AddListener([this] { Upgrade(); }).AddTo(DestroyCancellationToken());
    if (engine::Button* equip = _equipButton.Get())
        equip->OnClick().AddListener([this] { Equip(); }).AddTo(DestroyCancellationToken());
}

void PetSkinUpgradePanel::Show(const PetSkinWrapper& skin) {
    _skin = skin;
    _shownMessage.clear();
    GetObject().SetActive(true);
    Refresh();
}

void PetSkinUpgradePanel::Upgrade() {
    if (!_skins || !_skin.Config) return;
    _shownMessage.clear();
    // The outcome isn't read here: Refresh fetches the record again, so a refused upgrade simply
    // redraws the level the module still holds.
    _skins->TryUpgradeSkin(_skin);
    Refresh();
}

void PetSkinUpgradePanel::Equip() {
    if (!_skins || !_skin.Config) return;
    _shownMessage.clear();
    // A worn skin is reported first, even if the pet check would fail too. A missing pet
    // controller counts as a pet not owned, and only a request that passes both checks reaches the
    // module.
    if (_skin.Selected) {
        ShowMessage("PetSkinAlreadyEquippedError");
    } else if (!_pets || !_pets->HasPet(_skin.Config->PetId)) {
        ShowMessage("PetNotUnlockedEquippedError");
    } else {
        _skins->TryEquip(_skin);
    }
    Refresh();
}

void PetSkinUpgradePanel::ShowMessage(const std::string& key) {
    // Keeps the text, not the key, and touches no widget; the Refresh that ends Equip puts it on
    // screen.
    _shownMessage = PetTexts::Localize(_localization, key);
}

void PetSkinUpgradePanel::Refresh() {
    const PetSkinConfig* config = _skin.Config;
    if (!config) return;
    // Without a module, or when it has no record of this skin, the copy passed to Show stays in
    // use.
    if (_skins) {
        if (std::optional<PetSkinWrapper> current = _skins->GetSkinWrapper(_skins->SkinIdOf(config)))
            _skin = *current;
    }
    if (engine::Image* icon = _icon.Get()) icon->SetSprite(config->InventoryLargeIcon);
    if (engine::Text* name = _skinName.Get())
        name->SetText(_localization ? config->Title(*_localization) : config->Id());
    if (engine::Text* rarity = _rarityName.Get())
        rarity->SetText(_localization
                            ? PetSkinRarityExtensions::LocalizeRarity(config->Rarity, *_localization)
                            : std::string(PetSkinRarityExtensions::RarityKey(config->Rarity)));
    if (engine::Text* desc = _skinDesc.Get(); desc && _localization)
        desc->SetText(config->Desc(*_localization));
    const std::vector<PetSkinEffect>& steps = config->LevelProgression;
    for (std::size_t i = 0; i < _effects.size(); ++i) {
        engine::Text* line = _effects[i].Get();
        if (!line) continue;
        // Lines past the last step are hidden, and steps past the last line aren't shown. A step
        // without an effect is hidden but keeps its number, so the list can read 1, 3.
        const bool shown = i < steps.size() && steps[i].EffectToApply.Effect && _localization;
        line->GetObject().SetActive(shown);
        if (!shown) continue;
        line->SetText(std::to_string(i + 1) + ". " + steps[i].EffectToApply.GetDescription(*_localization));
        // Step i belongs to level i + 1: at level 2 the lines "1." and "2." are lit and "3." is
        // dimmed.
        line->SetColor(static_cast<int>(i) < _skin.Lvl ? StepActive : StepInactive);
    }
    if (engine::Text* none = _noEffects.Get()) {
        none->GetObject().SetActive(steps.empty());
        none->SetText(PetTexts::Localize(_localization, "PetBaseSkinEmptyEffects"));
    }
    if (engine::Image* token = _tokenIcon.Get()) token->SetSprite(_skin.Token);
    // At the top level there is nothing left to collect, so both the upgrade button and the token
    // count disappear.
    const bool atMax = _skin.Lvl >= _skin.MaxLvl();
    if (engine::Button* upgrade = _upgradeButton.Get()) {
        upgrade->GetObject().SetActive(!atMax);
        upgrade->SetInteractable(_skin.CanUpgrade());
    }
    // Level 0 means not unlocked yet, so the same button and the same upgrade call serve as the
    // unlock.
    if (engine::Text* label = _upgradeBtnText.Get())
        label->SetText(PetTexts::Localize(_localization, _skin.Lvl == 0 ? "UnlockLow" : "Upgrade"));
    if (engine::Text* tokens = _tokenCount.Get()) {
        tokens->GetObject().SetActive(!atMax);
        tokens->SetText(std::to_string(_skin.TokenCount) + "/" + std::to_string(_skin.TokenCountToNextLvl()));
        // The colour follows CanUpgrade, the same test that enables the button and shows the
        // badge, so the three agree.
        tokens->SetColor(_skin.CanUpgrade() ? StepActive : TokensShort);
    }
    if (engine::SceneObject* poi = _poi.Get()) poi->SetActive(_skin.CanUpgrade());
    // Shown while unlocked; a tap on a worn skin or a skin of a pet not owned tells why it is refused.
    if (engine::Button* equip = _equipButton.Get()) equip->GetObject().SetActive(_skin.Lvl > 0);
    if (engine::Text* label = _equipBtnText.Get())
        label->SetText(PetTexts::Localize(_localization, _skin.Selected ? "PetSkinWorn" : "PetSkinWear"));
    if (engine::Text* message = _message.Get()) {
        message->GetObject().SetActive(!_shownMessage.empty());
        message->SetText(_shownMessage);
    }
}

}  // namespace game
