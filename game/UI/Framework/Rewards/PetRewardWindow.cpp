/*
 * Fills the pet reward window in one of two modes: a whole pet when the parameters carry a pet
 * config, otherwise tokens of a named skin. SetParameters picks the mode, fetches the matching
 * wrapper and sets pictures, count and mark. It then calls OnLanguageChanged for the texts, which
 * a later language change can rerun alone. The wrappers are dropped when the window is disabled or
 * gets new parameters.
 */
#include "game/UI/Framework/Rewards/PetRewardWindow.h"

#include "game/Core/App/Localization/LocalizationExtensions.h"

namespace game {

void PetRewardWindow::Inject(ILocalizationManager* localizationManager, PetController* petController,
                             PetSkinsModule* petSkinsModule) {
    _localizationManager = localizationManager;
    _petController = petController;
    _petSkinsModule = petSkinsModule;
}

void PetRewardWindow::Start() {
    for (const engine::Ref<engine::Button>& button : _closeButtons) {
        // The subscription is tied to the destroy token because the listener captures this and
        // must not outlive the window.
        if (engine::Button* b = button.Get())
            b->OnClick().AddListener([this] { Hide().Forget(); }).AddTo(DestroyCancellationToken());
    }
}

// The pet pointer is kept, so a language change after this still updates a pet's texts but leaves
// those of a skin as they are.
void PetRewardWindow::OnDisable() {
    _petInfo.reset();
    _skinInfo.reset();
}

void PetRewardWindow::ShowPictures(const PetSkinWrapper& skin) {
    if (engine::Image* preview = _previewImage.Get()) preview->SetSprite(skin.Splash);
    if (engine::Image* token = _tokenIconImage.Get()) token->SetSprite(skin.Token);
}

void PetRewardWindow::SetParameters(PetRewardWindowData parameters) {
    FadeWindowBase::SetParameters(parameters);
    _pet = parameters.PetConfig;
    // Both wrappers are cleared first, or one from an earlier showing would remain when its module
    // is absent or the mode changes.
    _petInfo.reset();
    _skinInfo.reset();
    bool isNew = false;
    if (_pet) {
        if (_petController) _petInfo = _petController->GetPetInfoWrapper(*_pet, true);
        if (_petInfo) {
            ShowPictures(_petInfo->DefaultSkin);
            isNew = _petInfo->Equipped() && _petInfo->Lvl() <= 0 && _petInfo->UpgradeCopiesCount() < 2;
        }
        if (engine::Text* count = _countText.Get()) count->SetText("1");
    } else {
        if (_petSkinsModule) _skinInfo = _petSkinsModule->GetSkinWrapper(parameters.PetSkin);
        if (_skinInfo) {
            ShowPictures(*_skinInfo);
            // Compares the granted amount with the wrapper's total: a grant of 10 against a total
            // of 10 at level 0 is marked new, against 25 it is not.
            isNew = _skinInfo->Lvl == 0 && parameters.TokenCount == _skinInfo->TokenCount;
        }
        if (engine::Text* count = _countText.Get()) count->SetText(std::to_string(parameters.TokenCount));
    }
    if (engine::SceneObject* mark = _new.Get()) mark->SetActive(isNew);
    // Has to follow the assignments above, since the texts are built from the pet or the skin
    // wrapper.
    OnLanguageChanged({});
}

void PetRewardWindow::OnLanguageChanged(const LocalizationChanged&) {
    if (!_localizationManager) return;
    engine::Text* name = _petName.Get();
    engine::Text* title = _petTitle.Get();
    if (_pet) {
        const auto [petTitle, petDescription] = _localizationManager->Localize(*_pet);
        if (name) name->SetText(petTitle);
        if (title) title->SetText(petDescription);
        return;
    }
    if (!_skinInfo || !_skinInfo->Config) return;
    if (name) name->SetText(_skinInfo->Config->Title(*_localizationManager));
    if (title) {
        const std::string format = _localizationManager->Localize("PetRewardWindow_Skin");
        // The pet's name is looked up by a key built from its id, so an id of "cat" gives
        // "cat_title"; it then fills the localized format.
        const std::string pet = _localizationManager->Localize(_skinInfo->Config->PetId + "_title");
        const FormatArg values[] = {FormatArg(pet)};
        title->SetText(LocalizationExtensions::FormatLocalized("PetRewardWindow_Skin", format, values));
    }
}

}  // namespace game
