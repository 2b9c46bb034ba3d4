/*
 * Runs the wardrobe of the pet named by _petId, which also marks the window as open. OpenWindow
 * sets it, fills the grid through Refresh and hands the worn skin to the upgrade panel;
 * CloseWindow clears it, so later changes of the skins' record are ignored. While open, each state
 * change of the skins module redraws the grid, the bonuses and the stars, but not the panel, which
 * redraws itself after its own actions.
 */
#include "game/UI/Pets/PetWardrobeTab.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <tuple>

#include "engine/math/Color.h"
#include "game/Core/App/Analytics/IAnalyticsProvider.h"
#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Progress/Pets/PetController.h"
#include "game/Progress/Pets/PetSkinsModule.h"
#include "game/UI/Pets/PetTexts.h"
#include "game/Utils/Formatting/StringFormat.h"

namespace game {

namespace {

const engine::Color BonusReached{0.55f, 0.9f, 0.5f, 1};
const engine::Color BonusAhead{0.5f, 0.53f, 0.6f, 1};

}  // namespace

void PetWardrobeTab::Inject(PetSkinsModule* skins, PetController* pets, ILocalizationManager* localization,
                            IAnalyticsProvider* analytics) {
    _skins = skins;
    _pets = pets;
    _localization = localization;
    _analytics = analytics;
    // The callback captures this, so OnDestroy has to dispose the subscription before the
    // component goes away.
    if (_skins) _stateChanged = _skins->OnStateChanged.Subscribe([this] { Refresh(); });
    if (PetSkinUpgradePanel* panel = _petSkinUpgradePanel.Get()) panel->Bind(_skins, _pets, _localization);
}

void PetWardrobeTab::Start() {
    if (engine::Button* close = _closeButton.Get())
        close->OnClick().AddListener([this] { CloseWindow(); }).AddTo(DestroyCancellationToken());
}

void PetWardrobeTab::OnDestroy() {
    _stateChanged.Dispose();
}

void PetWardrobeTab::Sort(std::vector<PetSkinWrapper>& skins) {
    std::stable_sort(skins.begin(), skins.end(), [](const PetSkinWrapper& a, const PetSkinWrapper& b) {
        auto key = [](const PetSkinWrapper& s) {
            // Tuples compare left to right and false sorts before true, so an upgradable skin at
            // level 0 precedes a level 3 skin that can't be upgraded. Rarity and level are negated
            // to put the higher first. Config is read unchecked, so entries without one must be
            // removed before sorting, as Refresh does.
            return std::make_tuple(!s.CanUpgrade(), s.Lvl == 0, -static_cast<int>(s.Config->Rarity), -s.Lvl);
        };
        if (key(a) != key(b)) return key(a) < key(b);
        return a.Config->Id() < b.Config->Id();
    });
}

void PetWardrobeTab::OpenWindow(std::string_view petId, bool animate) {
    _petId = std::string(petId);
    GetObject().SetActive(true);
    // Has to precede Select, because the panel draws at once with the services it holds.
    if (PetSkinUpgradePanel* panel = _petSkinUpgradePanel.Get()) panel->Bind(_skins, _pets, _localization);
    Refresh();
    if (_skins) Select(_skins->GetSelectedSkin(_petId));
    // The flag only decides whether the opening is reported; the window looks the same either way.
    if (animate && _analytics)
        _analytics->TrackEvent("open_pets", AnalyticsParameters{{"page_name", std::string("pet_skin")}},
                               AnalyticsNetworkType::Firebase);
}

void PetWardrobeTab::CloseWindow() {
    _petId.clear();
    GetObject().SetActive(false);
}

void PetWardrobeTab::Select(const PetSkinWrapper& skin) {
    // A skin without a config is ignored, and the panel keeps what it showed before.
    if (PetSkinUpgradePanel* panel = _petSkinUpgradePanel.Get(); panel && skin.Config) panel->Show(skin);
}

void PetWardrobeTab::Refresh() {
    if (_petId.empty() || !_skins) return;
    if (engine::Text* name = _petName.Get(); name && _pets) {
        if (std::optional<PetInfoWrapper> pet = _pets->GetPetData(_petId); pet && _localization)
            name->SetText(pet->GetPetName(*_localization));
    }
    _content = _skins->GetSkinsDataFor(_petId);
    _content.erase(
        std::remove_if(_content.begin(), _content.end(), [](const PetSkinWrapper& s) { return !s.Config; }),
        _content.end());
    Sort(_content);
    for (std::size_t i = 0; i < _cells.size(); ++i) {
        PetSkinGridElement* cell = _cells[i].Get();
        if (!cell) continue;
        // Cells are reused between pets: the spare ones are hidden, and skins beyond the last cell
        // stay in _content without being drawn.
        cell->GetObject().SetActive(i < _content.size());
        if (i >= _content.size()) continue;
        const PetSkinWrapper skin = _content[i];
        // The tap handler holds its own copy of the skin, since the next Refresh replaces _content
        // and would leave a reference dangling.
        cell->UpdateContent(skin, _localization, [this, skin] { Select(skin); });
    }
    if (engine::Text* global = _globalBonusText.Get()) {
        global->SetText(StringFormat::Format(PetTexts::Localize(_localization, "PetWardrobeGlobalBonus"),
                                             {_skins->GetGlobalBonusAppliedString()}));
    }
    const int stars = _skins->GetStarsInSkinCollection(_petId);
    if (engine::Text* count = _collectionStars.Get()) {
        count->SetText(StringFormat::Format(PetTexts::Localize(_localization, "PetWardrobeCollectionStars"),
                                            {std::to_string(stars)}));
    }
    const std::vector<PetSkinEffect>& bonuses = _skins->GetSkinCollectionBonuses(_petId);
    if (engine::SceneObject* holder = _effectsHolder.Get()) holder->SetActive(!bonuses.empty());
    for (std::size_t i = 0; i < _effects.size(); ++i) {
        engine::Text* row = _effects[i].Get();
        if (!row) continue;
        const bool shown = i < bonuses.size() && bonuses[i].EffectToApply.Effect && _localization;
        row->GetObject().SetActive(shown);
        if (!shown) continue;
        row->SetText(std::to_string(bonuses[i].StarsCount) + "\u2605  " +
                     bonuses[i].EffectToApply.GetDescription(*_localization));
        // With 7 stars, a bonus that needs 5 is lit and one that needs 10 stays grey.
        row->SetColor(stars >= bonuses[i].StarsCount ? BonusReached : BonusAhead);
    }
}

}  // namespace game
