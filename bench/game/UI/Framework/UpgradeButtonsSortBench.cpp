/*
 * Times the sort of eight stat upgrade buttons on a small battle panel. SortScene does all the
 * setup in its constructor: it makes the player, experience, stats and locks, registers what the
 * buttons need in a child container, then builds the buttons and injects them from it. The sorter
 * is added last, the panel is switched on and a few frames pass, so the timed loop holds nothing
 * but the call to Sort. Stats, lock entries and buttons belong together by index, so the two loops
 * over eight must stay in step.
 */
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Battle/ParamAvailability/ParamAvailabilityResolver.h"
#include "game/Battle/Player/PlayerCore.h"
#include "game/Battle/RunRecord/Experience/IdleExperienceController.h"
#include "game/Data/GameResources/GameResource.h"
#include "game/Data/Idle/WaveLocksHUDConfig.h"
#include "game/Data/Locks/ByCompletedWavesLock.h"
#include "game/Data/Prices/PriceData.h"
#include "game/Progress/Levels/Loading/IdleLevelDataHolder.h"
#include "game/UI/Battle/HUD/IStatUpgradeProgression.h"
#include "game/UI/Battle/HUD/StatUpgradeButton.h"
#include "game/UI/Battle/HUD/UpgradeButtonsSorter.h"
#include "tests/game/Battle/Units/Support/TestBoosters.h"
#include "tests/game/Battle/Units/Support/UnitsTestContext.h"
#include "tests/game/Utils/Support/FakeLocalizationManager.h"

namespace sort_bench {

using namespace game;

// One price for every stat; none is bought during the benchmark.
class FlatProgression final : public IStatUpgradeProgression {
public:
    explicit FlatProgression(const GameResource& exp) : _price({PriceElement(exp, 5)}) {}
    // Hands out a pointer to the member, so the progression has to outlive whoever keeps the
    // price.
    const IPriceData* GetNextPrice(const ParamModificatorBoosterData*) const override { return &_price; }
    std::int32_t GetLevel(const ParamModificatorBoosterData*) const override { return 1; }
    // Refuses without changing anything, so level and price are the same in every iteration.
    bool TryUpgrade(const ParamModificatorBoosterData*) override { return false; }
    std::string GetCurrentValue(const ParamModificatorBoosterData*) const override { return "+10%"; }

private:
    PriceData _price;
};

engine::SceneObject& Child(engine::SceneObject& parent, const std::string& name) {
    engine::SceneObject& object = engine::SceneObject::Create(name, &parent.GetTransform());
    object.AddRectTransform();
    return object;
}

// The stat panel with eight buttons, every other one behind a wave lock (half of those still closed),
// two with fixed places, over a ready player with a body.
struct SortScene {
    // Declared first and so destroyed last: the members below are built from it or registered in a
    // child of its container.
    units_test::UnitsTestContext context;
    test::FakeLocalizationManager localization{{{"StatUpgradeLock", "Upgrade {0}"}}};
    // The holder and the lock configuration are members, not constructor locals, because they are
    // registered in the scope and have to last as long as it does.
    IdleLevelDataHolder holder;
    WaveLocksHUDConfig hudLocks;
    std::unique_ptr<IdleExperienceController> experience;
    std::unique_ptr<FlatProgression> progression;
    std::unique_ptr<engine::Container> scope;
    // Shares ownership of the locks, since the set of closed locks is given bare pointers to them.
    std::vector<std::shared_ptr<ByCompletedWavesLock>> locks;
    UpgradeButtonsSorter* sorter = nullptr;

    SortScene() {
        const GameResource& exp = context.Definitions().Add<GameResource>("Exp_Res");
        context.Equip(EquipType::PartBody, PartType::Body, {{ParamType::MaxHealth, 100}}, "Body");
        holder.Mode = LevelMode::Main;
        PlayerCore& player = context.SpawnPlayer(100);
        experience = std::make_unique<IdleExperienceController>(context.Publisher<ExperienceCountChanged>());
        // The 12 points cover the flat price of 5 twice over.
        experience->AddExpDirectly(12, false);
        progression = std::make_unique<FlatProgression>(exp);
        // Position i here gives the type of "Stat" i. A change in the number of entries needs the
        // same change in both loops below.
        const ParamType types[] = {ParamType::MaxHealth,
                                   ParamType::Damage,
                                   ParamType::AttackSpeed,
                                   ParamType::CriticalHitChance,
                                   ParamType::CriticalHitMultiplier,
                                   ParamType::ProjectileSpeed,
                                   ParamType::AttackDistance,
                                   ParamType::Armor};
        std::vector<ParamModificatorBoosterData*> stats;
        for (int i = 0; i < 8; ++i) {
            auto& stat = units_test::ParamDefinition(context, "Stat" + std::to_string(i), types[i],
                                                     ModificatorType::Pct, 0.1f);
            stats.push_back(&stat);
            std::shared_ptr<ByCompletedWavesLock> lock;
            // Odd stats (1, 3, 5, 7) get a lock; for even ones the pointer stays null and goes
            // into the configuration like that.
            if (i % 2 == 1) {
                lock = std::make_shared<ByCompletedWavesLock>();
                locks.push_back(lock);
                // Of the odd stats, 1 and 5 leave a remainder of 1 and are closed; 3 and 7 leave
                // 3, so their locks stay out of the closed set.
                if (i % 4 == 1) context.Locks().closed.insert(lock.get());
            }
            hudLocks.LocksAndBoostersData.push_back({&stat, lock, nullptr});
        }
        scope = context.Root().CreateChild([&](engine::ContainerBuilder& b) {
            b.RegisterInstance(holder);
            b.RegisterInstance(hudLocks);
            // A singleton, so whatever resolves it from this scope gets the same resolver.
            b.Register<ParamAvailabilityResolver>(engine::Lifespan::Singleton).AsSelf();
            b.RegisterInstance(*experience);
            b.RegisterInstance(localization).As<ILocalizationManager>();
            b.RegisterInstance(*progression).As<IStatUpgradeProgression>();
            b.RegisterInstance(player).As<IPlayer>();
        });
        engine::SceneObject& panel = engine::SceneObject::Create("Panel");
        panel.AddRectTransform();
        // Kept inactive while it is put together; it is switched on only when the buttons have
        // their fields and dependencies and the sorter is in place.
        panel.SetActive(false);
        for (int i = 0; i < 8; ++i) {
            engine::SceneObject& object = Child(panel, stats[static_cast<std::size_t>(i)]->Id());
            auto& button = object.AddComponent<StatUpgradeButton>();
            button._booster = DefinitionRef<ParamModificatorBoosterData>(stats[static_cast<std::size_t>(i)]);
            // Button 2 is fixed and has no lock, while button 5 is fixed and also behind a closed
            // lock, so both combinations are in the sort. The other six keep their default index.
            if (i == 2 || i == 5) button.FixedButtonIndex = i;
            engine::SceneObject& press = Child(object, "Press");
            button._upgradeButton = &press.AddComponent<engine::Button>();
            button._cost = &Child(press, "Cost").AddComponent<engine::Text>();
            button._statValue = &Child(object, "Value").AddComponent<engine::Text>();
            button._levelStat = &Child(object, "Level").AddComponent<engine::Text>();
            button._statParameter = &Child(object, "Name").AddComponent<engine::Text>();
            button._statUpgradeLockFormat = &Child(object, "LockFormat").AddComponent<engine::Text>();
            button._extraLockText = &Child(object, "ExtraLockText").AddComponent<engine::Text>();
            button._likeIcon = &Child(object, "Like");
            button._blocker = &Child(object, "Blocker");
            button._enabled = &Child(object, "Enabled");
            button._disabled = &Child(object, "Disabled");
            button._lockDisabled = &Child(object, "LockDisabled");
            button._extraLockDisabled = &Child(object, "ExtraLockDisabled");
            // Comes after the last field is set, so injection finds a fully wired button.
            scope->Inject(button);
        }
        sorter = &panel.AddComponent<UpgradeButtonsSorter>();
        panel.SetActive(true);
        // Lets the newly activated panel run five frames, which keeps its first-frame work out of
        // the timed loop.
        context.World().Frames(5);
    }
    // The destructor body runs before any member is destroyed, so the instances registered in the
    // scope still exist while it is disposed.
    ~SortScene() { scope->Dispose(); }
};

// A sort of the eight buttons: each one's priority from its state and locks, then the sibling order.
// Each sort logs its order; the console is left out of the measure.
void BM_SortEightStatButtonsWithLocks(benchmark::State& state) {
    SortScene scene;
    engine::Log::SetConsoleEnabled(false);
    // Nothing is changed between iterations, so each sort works from the same locks, experience
    // and prices.
    for (auto _ : state) scene.sorter->Sort();
    engine::Log::SetConsoleEnabled(true);
}
BENCHMARK(BM_SortEightStatButtonsWithLocks);

}  // namespace sort_bench
