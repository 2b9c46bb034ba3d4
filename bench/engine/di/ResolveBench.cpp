#include <benchmark/benchmark.h>

#include <memory>

#include "engine/di/ContainerBuilder.h"

namespace resolve_bench {

struct IService {
    virtual ~IService() = default;
    virtual int Value() const = 0;
};
struct Service : IService {
    using Interfaces = engine::TypeList<IService>;
    int Value() const override { return 1; }
};
struct Transient {
    using Dependencies = engine::TypeList<IService&>;
    explicit Transient(IService& s) : service(s) {}
    IService& service;
};
template <int N>
struct Filler {};

template <int... N>
void RegisterFillers(engine::ContainerBuilder& b, std::integer_sequence<int, N...>) {
    (b.Register<Filler<N>>(engine::Lifespan::Singleton), ...);
}

// A root with a few dozen other registrations, as a game root has.
std::unique_ptr<engine::Container> MakeRoot() {
    engine::ContainerBuilder builder;
    RegisterFillers(builder, std::make_integer_sequence<int, 64>{});
    builder.Register<Service>(engine::Lifespan::Singleton).AsSelfAndInterfaces();
    return builder.Build();
}

}  // namespace resolve_bench

// Resolving a singleton that exists already, through an interface, in the scope that registered it.
static void BM_ResolveSingleton(benchmark::State& state) {
    auto root = resolve_bench::MakeRoot();
    root->Resolve<resolve_bench::IService>();
    for (auto _ : state) benchmark::DoNotOptimize(&root->Resolve<resolve_bench::IService>());
}
BENCHMARK(BM_ResolveSingleton);

// The same from a grandchild scope (root -> run -> battle).
static void BM_ResolveSingletonFromGrandchild(benchmark::State& state) {
    auto root = resolve_bench::MakeRoot();
    auto child = root->CreateChild({});
    auto grandchild = child->CreateChild({});
    grandchild->Resolve<resolve_bench::IService>();
    for (auto _ : state) benchmark::DoNotOptimize(&grandchild->Resolve<resolve_bench::IService>());
}
BENCHMARK(BM_ResolveSingletonFromGrandchild);

// A transient with one dependency: a registration lookup, a construction and an owned record.
static void BM_ResolveTransient(benchmark::State& state) {
    engine::ContainerBuilder builder;
    builder.Register<resolve_bench::Service>(engine::Lifespan::Singleton).AsInterfaces();
    builder.Register<resolve_bench::Transient>(engine::Lifespan::Transient);
    auto root = builder.Build();
    for (auto _ : state) benchmark::DoNotOptimize(&root->Resolve<resolve_bench::Transient>());
}
BENCHMARK(BM_ResolveTransient)->Iterations(100000);
