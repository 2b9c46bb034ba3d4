/*
 * Fills the advisor's window with one row per feature and keeps the rows current. OnShow is the
 * way in: the first call goes to Build, which copies the rows from two templates, and later calls
 * go straight to UpdateEvaluation and UpdateMight. Both updates find rows through maps keyed by
 * feature, while the order vectors hold the same pointers as displayed. A press on an open row
 * returns through the callback given to Init to Redirect, which publishes a tab request and closes
 * the window. Inject must run before the first showing, which uses the services it stores.
 */
#include "game/Meta/EnhancementHelper/UI/EnhancementHelperWindow.h"

#include <algorithm>

#include "engine/core/Exceptions.h"
#include "engine/di_scene/SceneInjection.h"
#include "engine/scene/SceneObject.h"
#include "game/Core/App/Localization/LocalizationChanged.h"
#include "game/Core/App/Localization/LocalizationExtensions.h"
#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/Data/Idle/Parts/TiersVisualConfig.h"
#include "game/Meta/EnhancementHelper/EnhancementHelper.h"
#include "game/Meta/EnhancementHelper/EnhancementHelperConfig.h"
#include "game/Meta/Might/MightService.h"
#include "game/Progress/LevelPassStatistic/ChapterPassModule.h"
#include "game/UI/Framework/Idle/Meta/ForceOpenTabs.h"
#include "game/UI/Framework/Idle/Profile/ProfileWindow.h"
#include "game/Utils/Extensions/FormatExtensions.h"
#include "game/Utils/Formatting/StringFormat.h"

namespace game {

void EnhancementHelperWindow::Inject(const EnhancementHelperConfig& config, engine::Container& objectResolver,
                                     EnhancementHelper& enhancementHelper,
                                     ILocalizationManager& localizationManager,
                                     UiWindowsManager& uiWindowsManager,
                                     engine::IPublisher<IForceOpenTab>& openTabPublisher,
                                     MightService& mightService, ChapterPassModule& chapterPassModule) {
    // Only addresses are kept, so the injected objects must outlive the window.
    _config = &config;
    _objectResolver = &objectResolver;
    _enhancementHelper = &enhancementHelper;
    _localizationManager = &localizationManager;
    _uiWindowsManager = &uiWindowsManager;
    _openTabPublisher = &openTabPublisher;
    _mightService = &mightService;
    _chapterPassModule = &chapterPassModule;
}

void EnhancementHelperWindow::OnShow() {
    // Build ends with the same two updates as below, so the first showing returns here instead of
    // filling the rows twice.
    if (!_built) {
        Build();
        return;
    }
    UpdateEvaluation();
    UpdateMight();
}

void EnhancementHelperWindow::CreateTabSystem() {
    // A second call keeps the existing system and its selection.
    if (_tabSystem) return;
    std::vector<EnhancementHelperTab*> tabs;
    // The tab system receives pointers into _tabs, so that vector must not grow, shrink or be
    // reassigned once the system exists.
    for (EnhancementHelperTab& tab : _tabs) tabs.push_back(&tab);
    _tabSystem = std::make_unique<EnhancementHelperTabSystem>(std::move(tabs));
    _tabSystem->SelectTab(1);
}

template <class TView>
TView& EnhancementHelperWindow::MakeRow(TView& rowTemplate) {
    // The copy goes under the template's own parent, so the rows are siblings and SetAsLastSibling
    // can order them.
    engine::Transform* parent = rowTemplate.GetObject().GetTransform().Parent();
    return engine::Instantiate(*_objectResolver, rowTemplate, parent, false);
}

void EnhancementHelperWindow::Build() {
    _built = true;
    CreateTabSystem();
    for (const engine::Ref<engine::Button>& button : _closeButtons) {
        // Unset references in the list are skipped. The listener captures this, so it is tied to
        // the destroy token and cannot outlast the window.
        if (engine::Button* close = button.Get())
            close->OnClick().AddListener([this] { Close(); }).AddTo(DestroyCancellationToken());
    }
    // The handler is bound to this object, so OnDestroy has to dispose the subscription.
    _localizationSubscription = _localizationManager->SubscribeChanges(
        MessageHandler<LocalizationChanged>::Bind<&EnhancementHelperWindow::ForceLocalization>(*this));
    // Without a current tier the three emblems keep the sprites they already have.
    if (const TierVisual* tier = _chapterPassModule->GetCurrentTierVisual()) {
        for (const engine::Ref<engine::Image>& image : {_tierIconTotal, _tierIconTab, _tierIconTabActive}) {
            if (engine::Image* icon = image.Get()) icon->SetSprite(tier->ChapterEmblem);
        }
    }

    // Rows of closed features go last, each list keeping its own order.
    std::vector<engine::Transform*> closedLast;
    // IsFeatureUnlocked needs somewhere to put the wave; the ordering here uses just its yes or
    // no.
    std::int32_t wave = 0;
    if (EnhancedFeatureView* rowTemplate = _enhancedFeatureView.Get()) {
        for (const FeatureSetting& setting : _config->FeatureSettings) {
            // The map holds one row per feature, so a repeated setting is a configuration error.
            // Checking before MakeRow avoids creating a row that no map entry would point to.
            if (_featureViews.contains(setting.Feature)) {
                throw engine::InvalidOperationException(_config->Id() + ".FeatureSettings lists " +
                                                        engine::EnumToString(setting.Feature) + " twice");
            }
            EnhancedFeatureView& row = MakeRow(*rowTemplate);
            _featureViews.emplace(setting.Feature, &row);
            _progressOrder.push_back(&row);
        }
        // A second pass is needed because moving a row to the end only works as a sort once the
        // whole list exists. With A, B, C and both A and C closed, the order goes from A, B, C to
        // B, C, A and then to B, A, C, so the closed rows keep their relative order.
        for (const FeatureSetting& setting : _config->FeatureSettings) {
            if (_enhancementHelper->IsFeatureUnlocked(setting.Feature, wave)) continue;
            EnhancedFeatureView* row = _featureViews.at(setting.Feature);
            row->GetObject().GetTransform().SetAsLastSibling();
            // The vector repeats the move made in the scene, so that ProgressRows matches what is
            // displayed.
            std::erase(_progressOrder, row);
            _progressOrder.push_back(row);
        }
        // The template is no feature's row, so it is hidden once the copies have been made from
        // it.
        rowTemplate->GetObject().SetActive(false);
    }
    if (MightFeatureView* rowTemplate = _mightFeatureView.Get()) {
        // The list is fetched once and held, so both loops walk the same features and the lookup
        // with at finds a row for each of them.
        const std::vector<GameFeature> features = _mightService->GetFeaturesAffectingMight();
        for (GameFeature feature : features) {
            MightFeatureView& row = MakeRow(*rowTemplate);
            _mightFeatureViews.emplace(feature, &row);
            _mightOrder.push_back(&row);
        }
        for (GameFeature feature : features) {
            if (_enhancementHelper->IsFeatureUnlocked(feature, wave)) continue;
            MightFeatureView* row = _mightFeatureViews.at(feature);
            // The same sort as in the progress list: closed rows move to the end, in the scene and
            // in _mightOrder alike.
            row->GetObject().GetTransform().SetAsLastSibling();
            std::erase(_mightOrder, row);
            _mightOrder.push_back(row);
        }
        rowTemplate->GetObject().SetActive(false);
    }
    // The rows hold no feature data until these calls run Init on them, so they come after both
    // lists are built.
    UpdateEvaluation();
    UpdateMight();
}

// Runs Init on each progress row, which reads its lock state again, so a feature opened since the
// last showing now appears open. Its position stays as Build left it. Only open rows count towards
// the average: with ratings of 40 and 60 and a third row closed, the sum is 100 over 2 rows,
// giving 50.
void EnhancementHelperWindow::UpdateEvaluation() {
    float sum = 0.0f;
    int open = 0;
    for (const FeatureSetting& setting : _config->FeatureSettings) {
        auto found = _featureViews.find(setting.Feature);
        // Without a row template Build creates no rows, and the settings are then passed over.
        if (found == _featureViews.end()) continue;
        EnhancedFeatureView& row = *found->second;
        const GameFeature feature = setting.Feature;
        // The callback holds its own copy of the feature, since it runs on a later press, long
        // after this loop has ended.
        row.Init(feature, [this, feature] { Redirect(feature); });
        if (!row.IsOpen()) continue;
        sum += row.UpdateRating().Value;
        ++open;
    }
    // Nothing open yet rates nothing, rather than dividing by zero.
    const float average = open > 0 ? sum / static_cast<float>(open) : 0.0f;
    // The overall rank is derived from the averaged value, not from the ranks of the single rows.
    UpdateAverage(EnhancementEvaluation(_enhancementHelper->GetRank(average), average));
}

void EnhancementHelperWindow::UpdateMight() {
    for (GameFeature feature : _mightService->GetFeaturesAffectingMight()) {
        auto found = _mightFeatureViews.find(feature);
        if (found == _mightFeatureViews.end()) continue;
        MightFeatureView& row = *found->second;
        row.Init(feature, [this, feature] { Redirect(feature); });
        // A closed row shows its locked look, so its score is left alone. The total below comes
        // from the service and does not depend on which rows are open.
        if (row.IsOpen()) row.UpdateMight();
    }
    if (engine::Text* total = _totalMight.Get()) total->SetText(_mightService->GetMightAsString());
}

void EnhancementHelperWindow::UpdateAverage(EnhancementEvaluation evaluation) {
    // Text and bar take their colour from the same rank entry. RankSettings throws when the
    // configuration has none, before either is changed.
    const EnhancementRankSettings& settings = UpgradedFeatureView::RankSettings(*_config, evaluation.Rank);
    SetRankText(evaluation.Rank, settings);
    if (engine::Image* bar = _rating.Get()) {
        UpgradedFeatureView::SetBarWidth(*bar, evaluation.Value);
        bar->SetColor(settings.Color);
    }
}

void EnhancementHelperWindow::SetRankText(EnhancementRank rank, const EnhancementRankSettings& settings) {
    engine::Text* text = _ratingText.Get();
    if (!text) return;
    // The localized rank name is coloured first and the result is wrapped in the size, then put
    // into the localized pattern as its argument. The styling thus covers the name and not the
    // words around it.
    const std::string name = FormatExtensions::SetSize(
        FormatExtensions::Colorize(LocalizationExtensions::Localize(rank, *_localizationManager),
                                   settings.Color),
        25);
    text->SetText(StringFormat::Format(_localizationManager->Localize(_ratingTextKey), {FormatArg(name)}));
}

// Translates a feature into the tab request that leads to its screen. The request is published
// first, and the profile window and this one are closed afterwards; a throw in the switch skips
// both, leaving the windows as they were.
void EnhancementHelperWindow::Redirect(GameFeature feature) {
    switch (feature) {
        case GameFeature::Parts:
            _openTabPublisher->Publish(ForceOpenInventoryTab(InventoryTabType::NotSpecified));
            break;
        case GameFeature::Tree:
            _openTabPublisher->Publish(ForceOpenGymFeature(GymFeatureType::TreeProgression, false));
            break;
        case GameFeature::Rarity:
            _openTabPublisher->Publish(ForceOpenInventoryTab(InventoryTabType::CraftRarityView));
            break;
        case GameFeature::AdBuffs:
            throw engine::InvalidOperationException(
                "The ad buffs' shortcut needs AdBuffWindow, which is not installed");
        case GameFeature::Collectables:
            _openTabPublisher->Publish(ForceOpenInventoryTab(InventoryTabType::CollectablesView));
            break;
        case GameFeature::Pets:
            _openTabPublisher->Publish(ForceOpenInventoryTab(InventoryTabType::PetsView));
            break;
        case GameFeature::GoldenUpgrade:
            _openTabPublisher->Publish(ForceOpenGymFeature(GymFeatureType::GoldenUpgrade, false));
            break;
        case GameFeature::Artifacts:
            _openTabPublisher->Publish(ForceOpenGymFeature(GymFeatureType::Artifacts, false));
            break;
        case GameFeature::CombatMastery:
            _openTabPublisher->Publish(ForceOpenGymFeature(GymFeatureType::CombatMastery, false));
            break;
        default:
            throw engine::ArgumentOutOfRangeException("feature");
    }
    _uiWindowsManager->Hide<ProfileWindow>();
    Close();
}

void EnhancementHelperWindow::OnDestroy() {
    // The subscription is made in Build, so a window destroyed before its first showing has none
    // to dispose.
    if (_localizationSubscription) _localizationSubscription->Dispose();
}

void EnhancementHelperWindow::Close() {
    // Closing only deactivates the object. The rows, the tab system and _built survive, which lets
    // the next showing refresh instead of build.
    GetObject().SetActive(false);
}

void EnhancementHelperWindow::ForceLocalization(const LocalizationChanged&) {
    // Localized texts are set while building and refreshing, so the whole object is dropped rather
    // than each text being redone.
    engine::Destroy(GetObject());
}

}  // namespace game
