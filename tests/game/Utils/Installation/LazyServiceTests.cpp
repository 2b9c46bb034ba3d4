/*
 * Checks that a lazily resolved service is made at the first Get and not at Bind, that later calls
 * give the same pointer, and that a failed creation is reported once. The tests build a container,
 * bind a LazyService to it with a log prefix, and then call Get. The failure cases also listen to
 * the engine log, which separates a factory that throws, and is logged, from a service that is
 * unbound or unregistered, which stays silent.
 */
#include "game/Utils/Installation/LazyService.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"

namespace lazy_service_tests {

struct LazyServiceAds {
    int shown = 0;
};

// The error lines logged while it lives.
class LazyServiceErrors {
public:
    LazyServiceErrors()
        : _id(engine::Log::Subscribe(
              [this](std::string_view message, std::string_view, engine::LogType type) {
                  // The callback gets a view of the message, so the text is copied into a string
                  // that outlives the call.
                  if (type == engine::LogType::Error) lines.emplace_back(message);
              })) {}
    // The callback captures this, so the subscription must end before the object does.
    ~LazyServiceErrors() { engine::Log::Unsubscribe(_id); }
    std::vector<std::string> lines;

private:
    // Declared after lines, so the list exists before the subscription that writes to it begins.
    engine::Log::SubscriptionId _id;
};

TEST(LazyServiceTests, TheServiceIsAskedForAtTheFirstUseAndKept) {
    int made = 0;
    engine::ContainerBuilder builder;
    builder.RegisterFactory(engine::Lifespan::Singleton, [&made](engine::Container&) {
        ++made;
        return std::make_unique<LazyServiceAds>();
    });
    const std::unique_ptr<engine::Container> scope = builder.Build();
    game::LazyService<LazyServiceAds> ads;
    ads.Bind(*scope, "No ads: ");
    EXPECT_EQ(made, 0) << "binding makes nothing";
    LazyServiceAds* first = ads.Get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(ads.Get(), first);
    EXPECT_EQ(made, 1);
}

TEST(LazyServiceTests, AScopeThatCannotMakeItLeavesNoServiceAndLogsOnce) {
    engine::ContainerBuilder builder;
    builder.RegisterFactory(engine::Lifespan::Singleton,
                            [](engine::Container&) -> std::unique_ptr<LazyServiceAds> {
                                throw engine::InvalidOperationException("no mediation");
                            });
    const std::unique_ptr<engine::Container> scope = builder.Build();
    game::LazyService<LazyServiceAds> ads;
    // A message built for the call, gone by the first use.
    ads.Bind(*scope, std::string("No ") + "ads: ");
    LazyServiceErrors errors;
    EXPECT_EQ(ads.Get(), nullptr);
    EXPECT_EQ(ads.Get(), nullptr);
    ASSERT_EQ(errors.lines.size(), 1u) << "logged once";
    // rfind with position 0 matches only at the start, so the bound prefix must open the line; the
    // exception's text may stand anywhere in it.
    EXPECT_EQ(errors.lines[0].rfind("No ads: ", 0), 0u) << errors.lines[0];
    EXPECT_NE(errors.lines[0].find("no mediation"), std::string::npos) << errors.lines[0];
}

TEST(LazyServiceTests, NothingBoundOrNothingRegisteredGivesNoServiceWithoutAnError) {
    LazyServiceErrors errors;
    game::LazyService<LazyServiceAds> unbound;
    EXPECT_EQ(unbound.Get(), nullptr);
    engine::ContainerBuilder builder;
    const std::unique_ptr<engine::Container> scope = builder.Build();
    game::LazyService<LazyServiceAds> missing;
    missing.Bind(*scope, "No ads: ");
    EXPECT_EQ(missing.Get(), nullptr);
    EXPECT_TRUE(errors.lines.empty());
}

}  // namespace lazy_service_tests
