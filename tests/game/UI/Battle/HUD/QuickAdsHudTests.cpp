/*
 * Plays the quick-ad offer of the battle HUD from the shown offer to its end: it runs out, is
 * claimed, or leads to a window where ads are watched and the reward is granted. The fixture
 * starts the game's root, opens a battle scope under it and instantiates the quick-ad part of the
 * HUD template there. Offers are published as events on the root; the results are read from the
 * element's texts, the run data, the recorded analytics and a log shared by the grants and the
 * closing messages. The tests advance time themselves, and the waits are chosen around the lengths
 * of the countdown, the ads and the animations.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Time.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/di_scene/SceneInjection.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/AssetRegistry.h"
#include "engine/scene/SceneObject.h"
#include "game/Battle/LevelSpace/Level.h"
#include "game/Battle/QuickAds/IQuickAdGrants.h"
#include "game/Battle/QuickAds/QuickAdPetData.h"
#include "game/Battle/RunAnalytics/AnalyticsUIExtensions.h"
#include "game/Battle/RunRecord/BattleRunData.h"
#include "game/Core/App/Analytics/IAnalyticsProvider.h"
#include "game/Core/App/ResourceSystem/ResourceProviders/IResourceProvider.h"
#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/Data/GameResources/ResourceDefinitions.h"
#include "game/Data/Idle/Pets/PetsVisualConfig.h"
#include "game/Data/Idle/QuickAds/QuickAdPetVariant.h"
#include "game/Data/Idle/QuickAds/QuickAdResourceVariant.h"
#include "game/Progress/Levels/Pause/PauseManager.h"
#include "game/Progress/Levels/Statistic/ILevelPassStatistic.h"
#include "game/Progress/Pets/Data/PetSkinConfig.h"
#include "game/UI/Battle/HUD/QuickAds/QuickAdPetElement.h"
#include "game/UI/Battle/HUD/QuickAds/QuickAdResourceElement.h"
#include "game/UI/Battle/HUD/QuickAds/QuickAdView.h"
#include "game/UI/Battle/HUD/QuickAds/QuickAdsModalWindow.h"
#include "tests/game/Battle/LevelSpace/LevelsTestDoubles.h"
#include "tests/game/Contexts/Support/MetaRootContext.h"
#include "tests/game/UI/Framework/Support/WindowsManagerObject.h"

namespace {

using namespace game;

// Writes down the grants, in order with the window's closing messages.
class RecordingGrants final : public IQuickAdGrants {
public:
    // Keeps a reference to the caller's log, which must outlive this object; sharing it is what
    // makes the order of grant and closing message visible.
    explicit RecordingGrants(std::vector<std::string>& log) : order(log) {}
    std::int32_t Count() const override { return 1; }
    void GrantResources(const std::shared_ptr<const QuickAdData>& data, bool isDoubled) override {
        order.push_back(std::string("grant ") + (isDoubled ? "doubled " : "") + data->QuickAdId);
    }
    void GrantPet(const std::shared_ptr<const QuickAdData>& data) override {
        order.push_back("pet " + data->QuickAdId);
    }
    std::vector<std::string>& order;
};

class FixedWaves final : public ILevelPassStatistic {
public:
    // Reports three waves whatever the mode, so nothing in these tests depends on real progress.
    int WavesCount(LevelMode) const override { return 3; }
};

// The HUD's quick-ad offer from the shipped HUD template and its windows, in a battle scope under the
// game's root: the shipped ad stand-in plays each ad for two seconds.
class QuickAdsHudTests : public ::testing::Test {
protected:
    QuickAdsHudTests()
        : context(root_test_support::RootOptions{.extra = [this](engine::ContainerBuilder& b) {
              b.RegisterInstance(analytics).As<IAnalyticsProvider>();
          }}) {
        // The root's boot flow loads its scenes meanwhile: the test's objects stay across them.
        windows = &ui_test_support::MakeWindowsManager("Ui", true);
        scope = context.Root().CreateChild([this](engine::ContainerBuilder& b) {
            b.RegisterInstance(*windows);
            b.Register<PauseManager>(engine::Lifespan::Singleton).AsSelf();
            b.Register<BattleRunData>(engine::Lifespan::Singleton).AsSelf();
            b.Register<AnalyticsUIExtensions>(engine::Lifespan::Singleton).AsSelf();
            b.RegisterInstance(grants).As<IQuickAdGrants>();
            b.RegisterInstance(waves).As<ILevelPassStatistic>();
        });
        // The manager was created before this scope existed, so it is injected by hand to get the
        // battle services.
        scope->Inject(*windows);
        closed = std::make_unique<engine::Subscription>(
            context.Root().Resolve<engine::ISubscriber<QuickAdModalClosedEvent>>().Subscribe(
                [this](const QuickAdModalClosedEvent& m) {
                    log.push_back(m.RewardClaimed ? "closed claimed" : "closed");
                }));
        // The HUD's quick-ad part alone, as the HUD template lays it out.
        engine::SceneObject& hud = context.World().Engine().Assets().LoadTemplate("HudScreen");
        engine::Transform* part = hud.GetTransform().Find("QuickAds");
        // Thrown because the fatal assertions of GoogleTest cannot be used in a constructor;
        // carrying on would dereference a null pointer two lines below.
        if (!part) throw std::runtime_error("the HUD has no quick-ad part");
        engine::SceneObject& copy = engine::Instantiate(*scope, part->GetObject());
        engine::DontDestroyOnLoad(copy);
        view = copy.GetComponent<QuickAdView>();
        // Names the window template that this variant asks for; the window test recognises it by
        // the object's name.
        coins.ModalPrefabOverride = "QuickAdsModalWindow_Gold";
        coins.Resource = DefinitionRef<GameResourceBase>(
            &context.Root().Resolve<IDefinitionsProvider>().Get<CoinsResource>(
                CoinsResource::CoinsResourceName));
        context.World().Frames(1);
    }
    ~QuickAdsHudTests() override {
        // The handler writes to the log through this fixture, so it goes before the scope is taken
        // down.
        closed.reset();
        scope->Dispose();
        engine::Time::SetTimeScale(1);
    }
    std::shared_ptr<const QuickAdData> Offer(float value, float duration, bool doubling) {
        auto data = std::make_shared<QuickAdData>();
        // The offer points at the fixture's variant rather than holding a copy, so a later change
        // to the variant also shows in offers already made.
        data->Variant = &coins;
        data->Value = value;
        data->Duration = duration;
        data->IsDoubled = doubling;
        data->QuickAdId = "QuickAd_Coins";
        return data;
    }
    void Show(const std::shared_ptr<const QuickAdData>& data) {
        context.Root().Resolve<engine::IPublisher<ShowQuickAdEvent>>().Publish(ShowQuickAdEvent{data});
    }
    QuickAdResourceElement& Element() {
        return *view->_resourceElement->GetObject().GetComponent<QuickAdResourceElement>();
    }
    std::vector<std::string> Actions() const {
        std::vector<std::string> actions;
        for (const auto& sent : analytics.events) {
            // Other analytics events may be recorded as well; only the quick-ad ones count. The
            // actions come out in the order they were sent, and std::get throws if one is not a
            // string.
            if (sent.name != "QuickTimeAd") continue;
            for (const auto& [key, value] : sent.parameters)
                if (key == "Action") actions.push_back(std::get<std::string>(value));
        }
        return actions;
    }
    void Seconds(double seconds) { context.World().Seconds(seconds); }
    BattleRunData& Run() { return scope->Resolve<BattleRunData>(); }

    // Declared before the context because the root's registrations refer to it: it must exist
    // first and be destroyed later.
    levels_test::RecordingAnalytics analytics;
    root_test_support::MetaRootContext context;
    UiWindowsManager* windows = nullptr;
    FixedWaves waves;
    std::vector<std::string> log;
    // Must stay below the log, since members are built in declaration order and this one binds to
    // it.
    RecordingGrants grants{log};
    std::unique_ptr<engine::Container> scope;
    std::unique_ptr<engine::Subscription> closed;
    QuickAdView* view = nullptr;
    QuickAdResourceVariant coins;
};

TEST_F(QuickAdsHudTests, AnOfferCountsDownOnRealTimeHeldByAPauseAndFreesTheHudOnlyOnceItHasShrunk) {
    ASSERT_NE(view, nullptr);
    // The event carries the stored battle number, not the runs count.
    Level::SetBattleNumber(context.Root().Resolve<engine::Preferences>(), 5);
    Show(Offer(149.9f, 10, false));
    ASSERT_FALSE(analytics.events.empty());
    EXPECT_EQ(analytics.events.back().name, "QuickTimeAd");
    EXPECT_EQ(analytics.events.back().parameters.front(),
              (std::pair<std::string, AnalyticsValue>{"BattleNumber", AnalyticsValue(5)}));
    QuickAdResourceElement& element = Element();
    EXPECT_TRUE(element.GetObject().ActiveSelf());
    EXPECT_TRUE(Run().QuickAdBattleData.IsAdShowing);
    // The amount is cut, not rounded: 149.9 shows as 149.
    EXPECT_EQ(element._resCount->GetText(), "x149");
    EXPECT_EQ(element._timeText->GetText(), "10");
    engine::Time::SetTimeScale(3);
    // Three real seconds take the countdown from 10 to 7. On game time at triple speed nine
    // seconds would have passed and it would read 1.
    Seconds(3);
    EXPECT_EQ(element._timeText->GetText(), "7") << "the battle speed does not hurry the offer";
    auto& pause = scope->Resolve<PauseManager>();
    pause.Pause(true);
    // Without the hold, five more seconds would bring the countdown down to 2.
    Seconds(5);
    EXPECT_EQ(element._timeText->GetText(), "7") << "a pause holds it";
    pause.Pause(false);
    // The remaining 7 seconds are over and 0.05 seconds of the shrinking have passed, so the offer
    // still occupies the HUD. After 0.3 seconds more it must be gone.
    Seconds(7.05);
    EXPECT_TRUE(Run().QuickAdBattleData.IsAdShowing) << "still shrinking";
    Seconds(0.3);
    EXPECT_FALSE(element.GetObject().ActiveSelf());
    EXPECT_FALSE(Run().QuickAdBattleData.IsAdShowing);
    // An offer that runs out sends no further action after being shown.
    EXPECT_EQ(Actions(), (std::vector<std::string>{"showed"}));
}

TEST_F(QuickAdsHudTests, AClaimedDoubledOfferFlourishesWithTheDoubledAmountAndClosesAtOnce) {
    auto offer = Offer(149.9f, 10, true);
    Show(offer);
    // The claim is published directly, so the element's reaction is tested without a window or an
    // ad.
    context.Root().Resolve<engine::IPublisher<QuickAdClaimedEvent>>().Publish(
        QuickAdClaimedEvent{offer, true});
    // Checked before any frame runs: a claim frees the HUD within the call, while an offer that
    // runs out holds it until the shrinking ends.
    EXPECT_FALSE(Run().QuickAdBattleData.IsAdShowing);
    Seconds(0.4);
    // The amount is cut before it is doubled: 149.9 becomes 149 and then 298. Doubling first would
    // give 299.8 and show 299.
    EXPECT_EQ(Element()._resCount->GetText(), "x298");
    Seconds(1.0);
    EXPECT_FALSE(Element().GetObject().ActiveSelf());
}

TEST_F(QuickAdsHudTests, TheWindowPausesGrantsAfterItsClosingMessageAndADoubleTapClosesOnce) {
    Seconds(3);  // the ad stand-in initialises and loads its first ad
    Show(Offer(40, 10, true));
    Element()._quickAdBtn->Press();
    auto* window = windows->Get<QuickAdsModalWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->gameObject().Name(), "QuickAdsModalWindow_Gold(Clone)") << "the variant's own template";
    // The open window stops game time, yet the ads below still play to their end, so they do not
    // depend on it.
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    EXPECT_EQ(window->_resCount->GetText(), "x40");
    window->_actionButton->Button()->Press();
    // Half a second longer than the ad, so that it has finished and the reward is secured. The
    // window stays open because this offer can be doubled.
    Seconds(2.5);
    ASSERT_TRUE(window->GrantResourceOnClose());
    EXPECT_TRUE(window->_multipleState->ActiveSelf()) << "the doubling offer shows its second face";
    window->_multipleWatchButton->Press();
    Seconds(0.1);
    EXPECT_FALSE(window->IsRewardDoubled()) << "no second ad is loaded yet: the reward stays single";
    EXPECT_EQ(window->_resCount->GetText(), "x40");
    // Gives the next ad time to load; the failed try above must not have used up the doubling.
    Seconds(5);
    window->_multipleWatchButton->Press();
    Seconds(2.5);
    EXPECT_TRUE(window->IsRewardDoubled()) << "a second try";
    EXPECT_EQ(window->_resCount->GetText(), "x80");
    window->_actionButton->Button()->Press();
    // Pressed with no frame in between, while the window is already closing. A second closing
    // would add another message or grant to the log.
    window->_closeButtons[0]->Press();
    Seconds(0.5);
    EXPECT_EQ(log, (std::vector<std::string>{"closed claimed", "grant doubled QuickAd_Coins"}));
    // Two ads were watched but only one start is reported, and a close after a claimed reward
    // sends no closed action, unlike the close without an ad in the next test.
    EXPECT_EQ(Actions(), (std::vector<std::string>{"showed", "opened", "started"}));
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    EXPECT_FALSE(window->gameObject().ActiveSelf());
}

TEST_F(QuickAdsHudTests, ClosingBeforeAnAdWasWatchedGrantsNothing) {
    auto offer = std::const_pointer_cast<QuickAdData>(Offer(40, 10, false));
    // Takes effect on the offer made above, because that offer points at this same variant.
    coins.ModalPrefabOverride.clear();
    Show(offer);
    Element()._quickAdBtn->Press();
    auto* window = windows->Get<QuickAdsModalWindow>();
    ASSERT_NE(window, nullptr);
    window->_closeButtons[0]->Press();
    Seconds(0.5);
    // The closing message is sent here too, but without the claimed flag, and no grant follows it.
    EXPECT_EQ(log, (std::vector<std::string>{"closed"}));
    EXPECT_EQ(Actions(), (std::vector<std::string>{"showed", "opened", "closed"}));
    EXPECT_EQ(engine::Time::TimeScale(), 1);
}

TEST_F(QuickAdsHudTests, APetOfferShowsTheOfferedLevelsColourItsBackAndTheSkinsIconOrThePetsOwn) {
    auto sprite = [](const char* name) {
        auto made = std::make_shared<engine::Sprite>();
        made->name = name;
        return engine::SpritePtr(made);
    };
    PetsVisualConfig visuals;
    // The table is indexed by the level itself, so level 1 takes the second entry. The grey entry
    // at 0 reveals an index that is off by one.
    visuals._petBackBackgroundColorByLvl = {engine::Color(0.1f, 0.1f, 0.1f, 1), engine::Color(1, 0, 0, 1),
                                            engine::Color(0, 1, 0, 1), engine::Color(0, 0, 1, 1)};
    visuals._petBackSuper = sprite("Super");
    visuals._petBackRegular = sprite("Regular");
    PetConfig cat;
    cat.icon = sprite("CatIcon");
    // Three levels of progression make level 3 the pet's last, the one for which the Super back is
    // expected below.
    cat.characteristics.LevelProgression.resize(3);
    PetSkinConfig skin;
    skin.InventorySmallIcon = sprite("SkinIcon");
    // Has no small icon, so this skin must fall back to the pet's icon just as a missing skin
    // does.
    PetSkinConfig bareSkin;
    engine::SceneObject& card = engine::SceneObject::Create("Card");
    auto& background = card.AddComponent<engine::Image>();
    auto& icon = engine::SceneObject::Create("Icon", &card.GetTransform()).AddComponent<engine::Image>();
    struct Case {
        std::int32_t level;
        const PetSkinConfig* skin;
        engine::Color colour;
        const char* back;
        const char* icon;
    };
    // Level 1 takes the red entry and the skin's icon. Level 3 takes the blue entry and the Super
    // back. Level 7 lies beyond both the four colours and the three levels, so it gets white and
    // the Regular back.
    for (const Case& c : {Case{1, &skin, engine::Color(1, 0, 0, 1), "Regular", "SkinIcon"},
                          Case{3, &bareSkin, engine::Color(0, 0, 1, 1), "Super", "CatIcon"},
                          Case{7, nullptr, engine::Color::White(), "Regular", "CatIcon"}}) {
        // Adds the level to a failure message, since all the cases share the same assertions.
        SCOPED_TRACE(c.level);
        AdvertisementPetData candidate;
        candidate.PetLevel = c.level;
        PetInfoWrapper pet;
        pet.Config = &cat;
        QuickAdPetElement::ShowPet(QuickAdPetData(candidate, pet, c.skin), &visuals, &background, &icon);
        EXPECT_EQ(background.GetColor(), c.colour);
        EXPECT_EQ(background.GetSprite()->name, c.back);
        EXPECT_EQ(icon.GetSprite()->name, c.icon);
    }

    // The shipped HUD's element, with the shipped pet visuals.
    QuickAdPetVariant petVariant;
    // The type is set explicitly, and the offer is expected in the view's pet element rather than
    // the resource one.
    petVariant.QuickAdType = QuickAdType::Pet;
    AdvertisementPetData candidate;
    candidate.PetLevel = 2;
    PetInfoWrapper pet;
    pet.Config = &cat;
    auto data = std::make_shared<QuickAdData>();
    data->Variant = &petVariant;
    // The skin passed here has its own icon, so the element must show that one and not the cat's.
    data->PetData.emplace(candidate, pet, &skin);
    data->Duration = 10;
    data->QuickAdId = "QuickPet";
    Show(data);
    auto& element = *view->_petElement->GetObject().GetComponent<QuickAdPetElement>();
    EXPECT_TRUE(element.GetObject().ActiveSelf());
    const auto& shipped = context.Root().Resolve<PetsVisualConfig>();
    EXPECT_EQ(element._petBackground->GetColor(), shipped.GetColorByLvl(2));
    // Guards the comparison above: if the shipped table lacked level 2, both sides could be the
    // white fallback and would still match.
    EXPECT_NE(shipped.GetColorByLvl(2), engine::Color::White()) << "the shipped table colours the level";
    EXPECT_EQ(element._petIcon->GetSprite()->name, "SkinIcon");
}

}  // namespace
