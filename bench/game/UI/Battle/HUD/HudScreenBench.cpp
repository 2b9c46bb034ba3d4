/*
 * Builds a working HUD without a real battle and times two things on it: its own update when
 * nothing happens, and its answer to a published coin gain. HudScene wires the screen's texts,
 * images and pop-up template by hand, fills a child container with the services it needs and
 * injects it before turning it on. Gains then reach the HUD as events, and the pop-ups they show
 * come from the scene's pool and must be given back to it. Both benchmarks also report allocations
 * per step.
 */
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>

#include "engine/di/ContainerBuilder.h"
#include "engine/platform/Platform.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"
#include "game/Battle/Player/IdleStatUtil.h"
#include "game/Battle/Player/PlayerCore.h"
#include "game/Battle/RunRecord/Experience/IdleExperienceController.h"
#include "game/Battle/RunRecord/ResourceController/IBattleResourceController.h"
#include "game/Data/GameResources/ResourceDefinitions.h"
#include "game/Progress/Levels/Loading/IdleLevelDataHolder.h"
#include "game/UI/Battle/HUD/ActiveSkillButton.h"
#include "game/UI/Battle/HUD/HudScreen.h"
#include "game/UI/Battle/HUD/PopupTextMovingUp.h"
#include "game/Utils/Pool/IPrototypeProvider.h"
#include "game/Utils/Pool/ObjectPool.h"
#include "tests/game/Battle/Units/Support/UnitsTestContext.h"
#include "tests/support/AllocationCounter.h"

namespace hud_bench {

using namespace game;

// Has no prototype to offer for any name, so the pool cannot get one by loading here; the pop-up
// comes from the template object set on the HUD.
class NoPrototypes final : public IPrototypeProvider {
public:
    engine::SceneObject* LoadPrototype(std::string_view, engine::TypeId) override { return nullptr; }
};

class Resources final : public IBattleResourceController {
public:
    void Add(const ResourceRewardData&, std::string_view) override {}
    void Add(const GameResourceBase&, float, std::string_view, bool, bool) override {}
    void Add(std::span<const RewardWrapper>, std::string_view) override {}
    void AddUncollectedDrop(const GameResourceBase&, float) override {}
    void CollectDrops() override {}
    void OnDropCollected(const GameResourceBase&, float) override {}
    // A fixed amount, whatever is added, since the Add methods above do nothing. The shown count
    // therefore stays the same length through a run.
    float GetResourceCount(const GameResourceBase&) const override { return 1234; }
};

// Creates the object under its parent with a rect transform already in place, before the caller
// adds a graphic to it.
engine::SceneObject& Child(engine::SceneObject& parent, const char* name) {
    engine::SceneObject& object = engine::SceneObject::Create(name, &parent.GetTransform());
    object.AddRectTransform();
    return object;
}

// A HUD over a ready player character in a campaign run, with its texts, bar, vignette and pop-ups.
// The stat values the HUD shows: none in the benchmark.
class NoStats final : public IdleStatUtil {
public:
    float GetStatValue(ParamType) const override { return 0.0f; }
};

// Member order matters here: after the destructor body, members go in reverse order, so the
// container is destroyed before the holder, resources, stats and experience controller registered
// in it, and the context, which holds the engine, goes last.
struct HudScene {
    units_test::UnitsTestContext context;
    NoPrototypes prototypes;
    IdleLevelDataHolder holder;
    Resources resources;
    NoStats stats;
    std::unique_ptr<IdleExperienceController> experience;
    std::unique_ptr<engine::Container> scope;
    // The raw pointers refer to objects owned elsewhere, by the scene or by the context's
    // definitions, and are not deleted here.
    ObjectPool* pool = nullptr;
    HudScreen* hud = nullptr;
    const CoinsResource* coins = nullptr;

    HudScene() {
        // The address is kept because the gain events must name this very definition.
        coins = &context.Definitions().Add<CoinsResource>("Coins_Res");
        context.Definitions().Add<ExperienceResource>("Exp_Res");
        holder.Mode = LevelMode::Main;
        PlayerCore& player = context.SpawnPlayer(200);
        pool = &engine::SceneObject::Create("Pool").AddComponent<ObjectPool>();
        experience = std::make_unique<IdleExperienceController>(context.Publisher<ExperienceCountChanged>());
        // The container is a child of the test root, so the HUD can also draw on what the root
        // registers. Instances are registered by reference, and some only under the interface they
        // are asked for by.
        scope = context.Root().CreateChild([&](engine::ContainerBuilder& b) {
            b.RegisterInstance(holder);
            b.RegisterInstance(*pool);
            b.RegisterInstance(player).As<IPlayer>();
            b.RegisterInstance(resources).As<IBattleResourceController>();
            b.RegisterInstance(*experience);
            b.RegisterInstance(stats).As<IdleStatUtil>();
        });
        engine::Engine& engine = context.World().Engine();
        // The pool is injected by hand, after the container exists, because it takes that
        // container as an argument.
        pool->Inject(prototypes, *scope, engine.GetPlatform().GetApplication(), engine.Assets());
        engine::SceneObject& object = engine::SceneObject::Create("HudScreen");
        object.AddRectTransform();
        // The screen stays inactive while its fields are set and it is injected, so that whatever
        // runs on activation finds them in place. Turning it on earlier would expose null
        // references.
        object.SetActive(false);
        hud = &object.AddComponent<HudScreen>();
        hud->resourcesCount = &Child(object, "ResourcesCount").AddComponent<engine::Text>();
        hud->expCount = &Child(object, "ExpCount").AddComponent<engine::Text>();
        hud->totalDamage = &Child(object, "TotalDamage").AddComponent<engine::Text>();
        hud->viewersCount = &Child(object, "ViewersCount").AddComponent<engine::Text>();
        hud->damageVignette = &Child(object, "Vignette").AddComponent<engine::Image>();
        // A straight line from 0 at 0 to 0.7 at 1, so an input of 0.5 gives 0.35.
        hud->vignetteCurve = engine::AnimationCurve::Linear(0, 0, 1, 0.7f);
        hud->resImage = &Child(object, "ResImage").AddComponent<engine::Image>();
        hud->expImage = &Child(object, "ExpImage").AddComponent<engine::Image>();
        hud->_healthBar = &Child(object, "HealthBar").AddComponent<engine::Image>();
        hud->_healthText = &Child(object, "HealthText").AddComponent<engine::Text>();
        hud->_activeSkillButton = &Child(Child(object, "Skills"), "Skill").AddComponent<ActiveSkillButton>();
        engine::SceneObject& popup = Child(object, "Popup");
        // This object is the template for pop-ups, so it stays inactive and is not shown itself.
        popup.SetActive(false);
        auto& text = popup.AddComponent<PopupTextMovingUp>();
        text._text = &Child(popup, "Text").AddComponent<engine::Text>();
        text._format = "+{0}";
        hud->_popupTextTemplate = &text;
        hud->_resourceCoinsPopupRoot = &Child(object, "CoinsPopups").GetTransform();
        hud->_resourceExpPopupRoot = &Child(object, "ExpPopups").GetTransform();
        hud->pauseWindowContainer = &Child(object, "PauseWindows").GetTransform();
        hud->_splashScreen = &Child(object, "Splash");
        scope->Inject(*hud);
        object.SetActive(true);
        // A few frames run here so that the work of the first ones is not measured.
        context.World().Frames(5);
    }
    // Disposes the container while everything registered in it is still alive.
    ~HudScene() { scope->Dispose(); }
};

// The HUD's own per-frame work while nothing happens: the vignette follows the health.
void BM_HudIdleFrame(benchmark::State& state) {
    HudScene scene;
    testing_support::AllocationCounter allocations;
    std::int64_t frames = 0;
    for (auto _ : state) {
        // Update is called directly instead of running an engine frame, which keeps the rest of
        // the scene out of the measurement.
        scene.hud->Update();
        ++frames;
    }
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(allocations.Count()) / static_cast<double>(frames));
}
BENCHMARK(BM_HudIdleFrame);

// A main-resource gain: the counter rewritten and a pop-up taken from the pool and started, then given
// back (as its end would) and a frame run outside the timing, in which the tweens it left are reaped as
// in a battle.
void BM_MainResourceGainWithPooledPopup(benchmark::State& state) {
    HudScene scene;
    auto& gains = scene.context.Publisher<ResourceReceivedInBattleEvent>();
    engine::Transform& root = *scene.hud->_resourceCoinsPopupRoot.Get();
    // The pop-up's end gives its component back, so the pool hands the same one out again.
    auto releaseShown = [&root, &scene] {
        // Takes the first child, so a pop-up must be showing when this is called. Each gain is
        // followed by one release, which keeps them from piling up.
        scene.pool->Release(
            static_cast<engine::Component*>(root.GetChild(0).GetObject().GetComponent<PopupTextMovingUp>()));
    };
    // One gain, release and frame before counting starts, so that the pool already holds a pop-up
    // and the loop measures reuse instead of the first creation.
    gains.Publish({1.25f, scene.coins, true});
    releaseShown();
    scene.context.World().Frames(1);
    testing_support::AllocationCounter allocations;
    std::int64_t gainsCount = 0;
    for (auto _ : state) {
        gains.Publish({1.25f, scene.coins, true});
        // The pause stops the clock but not the allocation counter, so allocs/gain also takes in
        // what the release and the frame allocate.
        state.PauseTiming();
        releaseShown();
        scene.context.World().Frames(1);
        state.ResumeTiming();
        ++gainsCount;
    }
    state.counters["allocs/gain"] =
        benchmark::Counter(static_cast<double>(allocations.Count()) / static_cast<double>(gainsCount));
}
BENCHMARK(BM_MainResourceGainWithPooledPopup);

}  // namespace hud_bench
