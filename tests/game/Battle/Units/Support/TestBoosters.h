#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/Battle/Boosters/Data/ConfigurableBoosters/ConfigurableBoosterData.h"
#include "game/Battle/Boosters/ParamsModifiers/BoosterKindTable.h"
#include "game/Battle/Units/Parameters/BoosterEffect.h"
#include "game/Battle/Units/Parameters/BoosterEffectInterfaces.h"
#include "game/Core/App/Definitions/DefinitionTypeOf.h"
#include "game/Data/Booster/ModifyingParameters/ParamModificatorBoosterData.h"
#include "tests/game/Battle/Units/Support/UnitsTestContext.h"

// Booster kinds of the tests: a definition and an effect that count what the holder does with them and
// can act on their unit and holder from inside their callbacks.
namespace units_test {

struct EffectLog {
    int activations = 0;
    int reactivations = 0;
    int stops = 0;
    int ticks = 0;
    std::vector<std::string>* journal = nullptr;
};

class FakeBoosterData : public game::BoosterEffectData {
public:
    static constexpr std::string_view TypeName = "Tests.FakeBoosterData";
    // Whether Tick keeps the effect.
    bool staysAlive = true;
    // What the effect answers when its holder asks whether it needs a tick.
    bool needsTick = true;
};

class OtherFakeBoosterData final : public FakeBoosterData {
public:
    static constexpr std::string_view TypeName = "Tests.OtherFakeBoosterData";
};

// Hooks the test sets on an effect before it is added, by definition.
struct FakeHooks {
    std::function<void(game::Unit*)> onActivate;
    std::function<void(game::Unit*)> onTick;
    std::function<void(game::Unit*)> onStop;
};

class FakeEffect final : public game::TypedBoosterEffect<FakeBoosterData>, public game::IStackableBooster {
public:
    FakeEffect(const FakeBoosterData& data, game::ILocksResolver& locks, float stacks, game::EquipType slot,
               EffectLog& log, FakeHooks hooks)
        : TypedBoosterEffect(data, locks, slot), _log(log), _hooks(std::move(hooks)), _stacks(stacks) {}

    int TimeLeft() const override { return -1; }
    float NormalizedTime() const override { return 1; }
    void Activate(game::Unit* unit) override {
        ++_log.activations;
        Note("activate");
        if (_hooks.onActivate) _hooks.onActivate(unit);
    }
    void Reactivate(game::Unit*, bool) override {
        ++_log.reactivations;
        Note("reactivate");
    }
    void Stop(game::Unit* unit) override {
        ++_log.stops;
        Note("stop");
        if (_hooks.onStop) _hooks.onStop(unit);
    }
    bool Tick(game::Unit* unit, float) override {
        ++_log.ticks;
        Note("tick");
        if (_hooks.onTick) _hooks.onTick(unit);
        return EffectData().staysAlive;
    }
    bool NeedsTick() const override { return EffectData().needsTick; }
    float StackCount() const override { return _stacks; }
    void ChangeStackCount(float delta) override { _stacks += delta; }

private:
    void Note(const char* what) {
        if (_log.journal) _log.journal->push_back(Data().Id() + " " + what);
    }
    EffectLog& _log;
    FakeHooks _hooks;
    float _stacks;
};

class FakeConfigurableData final : public game::ConfigurableBoosterData {
public:
    static constexpr std::string_view TypeName = "Tests.FakeConfigurableData";
};

class FakeConfigurableEffect final : public game::TypedBoosterEffect<FakeConfigurableData>,
                                     public game::IConfigurableBooster {
public:
    using TypedBoosterEffect::TypedBoosterEffect;
    int TimeLeft() const override { return -1; }
    float NormalizedTime() const override { return 1; }
    void Activate(game::Unit*) override { ++activations; }
    void Reactivate(game::Unit*, bool) override { ++reactivations; }
    void Stop(game::Unit*) override {}
    bool Tick(game::Unit*, float) override { return true; }
    float StackCount() const override { return stacks; }
    void AddStacks(float stackLimit, float stackCount, float duration) override {
        stacks = std::min(stacks + stackCount, stackLimit);
        lastDuration = duration;
        ++adds;
    }
    float stacks = 0;
    float lastDuration = 0;
    int adds = 0;
    int activations = 0;
    int reactivations = 0;
};

// Registers the fake kinds (once per process, as the game registers its record types).
inline void RegisterFakeTypes() {
    game::RegisterDefinitionType<FakeBoosterData>();
    game::RegisterDefinitionType<OtherFakeBoosterData>();
    game::RegisterDefinitionType<FakeConfigurableData>();
}

// Adds the fake kind to the context's general kinds with `rule`; every effect logs into `log`, with the
// hooks `hooks(definition)` gives.
inline void AddFakeKind(UnitsTestContext& context, game::HeldEffectRule rule, EffectLog& log,
                        std::function<FakeHooks(const FakeBoosterData&)> hooks = {}) {
    context.Factory().Kinds().Add<FakeBoosterData, FakeEffect>(
        rule, [&log, hooks](const game::BoosterBuild& b, const FakeBoosterData& d) {
            return std::make_unique<FakeEffect>(d, b.locksResolver, b.stacks, b.casterSlot, log,
                                                hooks ? hooks(d) : FakeHooks{});
        });
}

// A parameter modifier definition.
inline game::ParamModificatorBoosterData& ParamDefinition(UnitsTestContext& context, std::string id,
                                                          game::ParamType type, game::ModificatorType kind,
                                                          float value) {
    auto& data = context.Definitions().Add<game::ParamModificatorBoosterData>(std::move(id));
    data.parameterType = type;
    data.modificationType = kind;
    data.value = value;
    return data;
}

}  // namespace units_test
