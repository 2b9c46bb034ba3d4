/*
 * Checks two providers that wrap others. The composite goes through its list in order and hands
 * each request to the first provider that can serve it: a synchronous load needs
 * CanLoadSynchronously, an asynchronous one only Exist. The cache keeps the first answer for a
 * name, even an empty one, until it is disposed. Fakes stand behind both; their texts tell which
 * provider answered and by which path, and their counters tell how often they were asked.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "game/Core/App/ResourceSystem/ResourceProviders/CachedResourceProvider.h"
#include "game/Core/App/ResourceSystem/ResourceProviders/CompositeResourceProvider.h"
#include "tests/game/Core/App/Support/ErrorMessage.h"
#include "tests/support/HeadlessWorld.h"

namespace composite_tests {

// A provider of text values by name; `synchronous` false stands for a bundle that is not downloaded.
class FakeProvider final : public game::IResourceProvider {
public:
    FakeProvider(std::string source, std::vector<std::string> names, bool synchronous = true)
        : _source(std::move(source)), _names(std::move(names)), _synchronous(synchronous) {}

    bool Exist(std::string_view name) override {
        for (const std::string& known : _names) {
            if (known == name) return true;
        }
        return false;
    }
    // A name can exist and still not be loadable synchronously; the composite tests depend on this
    // difference.
    bool CanLoadSynchronously(std::string_view name) override { return _synchronous && Exist(name); }
    engine::Task<void> Preload(std::string name, engine::CancellationToken) override {
        preloaded.push_back(name);
        return engine::CompletedTask();
    }
    // The load methods do not check the name against the known ones, so a wrapper that asks the
    // wrong provider gets a text naming that source and not a failure.
    game::AssetHandle LoadAsset(std::string_view name, const game::TypeDescriptor*) override {
        ++loads;
        // An empty handle still counts as a load, so a test can tell "asked and got nothing" from
        // "not asked".
        if (empty) return {};
        return game::AssetHandle::Of(std::make_shared<std::string>(_source + ":" + std::string(name)),
                                     nullptr);
    }
    engine::Task<game::AssetHandle> LoadAssetAsync(std::string name, const game::TypeDescriptor*,
                                                   engine::CancellationToken) override {
        ++asyncLoads;
        co_return game::AssetHandle::Of(std::make_shared<std::string>(_source + " async:" + name), nullptr);
    }

    int loads = 0;
    int asyncLoads = 0;
    bool empty = false;
    std::vector<std::string> preloaded;

private:
    std::string _source;
    std::vector<std::string> _names;
    bool _synchronous;
};

std::string Text(const std::shared_ptr<std::string>& text) {
    return text ? *text : "<none>";
}

}  // namespace composite_tests

using composite_tests::FakeProvider;
using composite_tests::Text;

TEST(CompositeResourceProviderTests, ANameInBothProvidersComesFromTheFirst) {
    testing_support::HeadlessWorld world;
    FakeProvider bundles("bundle", {"Shop"});
    FakeProvider shipped("shipped", {"Shop", "Hud"});
    // The position in the list is the precedence. The providers are passed by address and have to
    // live as long as the composite uses them.
    game::CompositeResourceProvider composite({&bundles, &shipped});
    EXPECT_EQ(Text(composite.Load<std::string>("Shop")), "bundle:Shop");
    EXPECT_EQ(Text(composite.Load<std::string>("Hud")), "shipped:Hud");
    auto load = composite.LoadAsync<std::string>("Shop", {});
    EXPECT_EQ(Text(load.GetResult()), "bundle async:Shop");
}

TEST(CompositeResourceProviderTests, ABundleThatCannotLoadSynchronouslyFallsThroughOnlyForSynchronousLoads) {
    testing_support::HeadlessWorld world;
    FakeProvider bundles("bundle", {"Shop", "Event"}, false);
    FakeProvider shipped("shipped", {"Shop"});
    game::CompositeResourceProvider composite({&bundles, &shipped});
    EXPECT_TRUE(composite.CanLoadSynchronously("Shop"));
    // "Event" is known only to the bundle, which cannot load synchronously, so there is nothing to
    // fall through to. "Shop" has the shipped copy.
    EXPECT_FALSE(composite.CanLoadSynchronously("Event"));
    EXPECT_EQ(Text(composite.Load<std::string>("Shop")), "shipped:Shop");
    EXPECT_EQ(bundles.loads, 0);
    // The asynchronous load asks only Exist, so it still goes to the bundle.
    EXPECT_EQ(Text(composite.LoadAsync<std::string>("Shop", {}).GetResult()), "bundle async:Shop");
    // The message differs from the one for an unknown name, so a caller can tell "needs an
    // asynchronous load" from "no such resource".
    EXPECT_EQ(content_test_support::ErrorMessageOf([&] { composite.Load<std::string>("Event"); }),
              "Resource with name Event exist in resource system, but can not load synchronously!");
}

TEST(CompositeResourceProviderTests, AnUnknownNameExistsNowhereAndFailsEveryLoad) {
    testing_support::HeadlessWorld world;
    FakeProvider bundles("bundle", {});
    FakeProvider shipped("shipped", {"Shop"});
    game::CompositeResourceProvider composite({&bundles, &shipped});
    EXPECT_FALSE(composite.Exist("Ghost"));
    EXPECT_EQ(content_test_support::ErrorMessageOf([&] { composite.Load<std::string>("Ghost"); }),
              "Resource with name Ghost not exist in resource system");
    // GetResult is inside the lambda so that the error is caught whether the call throws it or the
    // task carries it.
    EXPECT_EQ(content_test_support::ErrorMessageOf(
                  [&] { composite.LoadAsync<std::string>("Ghost", {}).GetResult(); }),
              "Resource with name Ghost not exist in resource system");
    EXPECT_EQ(content_test_support::ErrorMessageOf([&] { composite.Preload("Ghost", {}).GetResult(); }),
              "Resource with name Ghost not exist in resource system");
    // Preload goes by name as well: "Shop" reaches the shipped provider, the only one that knows
    // it.
    composite.Preload("Shop", {}).GetResult();
    EXPECT_EQ(shipped.preloaded, (std::vector<std::string>{"Shop"}));
}

TEST(CachedResourceProviderTests, TheBaseIsAskedOncePerNameAlsoWhenItGaveNothing) {
    testing_support::HeadlessWorld world;
    FakeProvider base("base", {"Shop", "Hud"});
    game::CachedResourceProvider cached(base, world.Engine().Assets());
    auto first = cached.Load<std::string>("Shop");
    // Compares pointers, not texts: the fake makes a new string per load, so equality proves that
    // the object came from the cache.
    EXPECT_EQ(cached.Load<std::string>("Shop"), first);
    EXPECT_EQ(base.loads, 1);
    base.empty = true;
    EXPECT_EQ(cached.Load<std::string>("Hud"), nullptr);
    base.empty = false;
    // The base could answer now, but the null from the first request is what was kept. The count
    // stays at 2: one load for "Shop" and one for "Hud".
    EXPECT_EQ(cached.Load<std::string>("Hud"), nullptr);
    EXPECT_EQ(base.loads, 2);
    // An asynchronous load of a cached name answers at once.
    EXPECT_EQ(cached.LoadAsync<std::string>("Shop", {}).GetResult(), first);
    EXPECT_EQ(base.asyncLoads, 0);
    EXPECT_EQ(Text(cached.LoadAsync<std::string>("Boss", {}).GetResult()), "base async:Boss");
    // The asynchronous result went into the same cache; a synchronous load by the base would have
    // given "base:Boss".
    EXPECT_EQ(Text(cached.Load<std::string>("Boss")), "base async:Boss");
    EXPECT_EQ(base.asyncLoads, 1);
    // Disposing empties the cache.
    cached.Dispose();
    // "Hud" was kept as null until now, so getting its text takes a third load from the base.
    EXPECT_EQ(Text(cached.Load<std::string>("Hud")), "base:Hud");
    EXPECT_EQ(base.loads, 3);
}
