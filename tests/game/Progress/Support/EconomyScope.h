#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/messaging/ISubscriber.h"
#include "engine/messaging/Subscription.h"
#include "game/Core/App/Time/ITimeProvider.h"
#include "game/Utils/Installation/FeatureRows.h"
#include "tests/game/Core/App/Meta/Support/MetaTestContext.h"
#include "tests/game/Data/Support/RecordsInCode.h"

namespace economy_test {

// The game clock of the economy tests: where the test puts it, with a settable first start.
class EconomyClock final : public game::ITimeProvider {
public:
    engine::DateTime GetTime() const override { return Now; }
    engine::DateTime GetFirstStartGameTime() const override { return FirstStart; }
    bool Synced() const override { return true; }
    void SyncTime(std::int64_t, engine::DateTime) override {}

    engine::DateTime Now{2024, 5, 6, 12, 0, 0, engine::DateTimeKind::Utc};
    engine::DateTime FirstStart{2024, 5, 1, 8, 0, 0, engine::DateTimeKind::Utc};
};

// A root scope for the economy's modules: the state machinery over a temporary save folder, the clock
// and analytics of the test, a broker for every message type of the economy, the records made in code
// as the definitions, and the rows the given installers add to the meta list. `Extra` registers the
// fakes of neighbouring services before the build.
class EconomyScope {
public:
    using Install = std::function<void(const game::FeatureRows& rows)>;

    EconomyScope();
    // With the records of further modules the test installs.
    explicit EconomyScope(const std::vector<std::string>& extraStateNames);
    ~EconomyScope();

    meta_test_support::MetaTestContext& Meta() { return _meta; }
    EconomyClock& Clock() { return _clock; }
    meta_test_support::FakeAnalyticsProvider& Analytics() { return _meta.Analytics(); }
    RecordsInCode& Records() { return _records; }

    std::function<void(engine::ContainerBuilder&)> Extra;

    // Builds the scope once (later calls return it).
    engine::Container& Build(std::vector<Install> installs);
    engine::Container& Root() { return *_root; }
    template <class T>
    T& Resolve() {
        return _root->Resolve<T>();
    }

    // Every T published from the first call on, in order.
    template <class T>
    std::vector<T>& Published() {
        const void* key = &KeyOf<T>::key;
        auto found = _logs.find(key);
        if (found == _logs.end()) {
            auto log = std::make_shared<MessageLog<T>>();
            log->subscription = _root->Resolve<engine::ISubscriber<T>>().Subscribe(
                [raw = log.get()](const T& m) { raw->messages.push_back(m); });
            found = _logs.emplace(key, log).first;
        }
        return static_cast<MessageLog<T>*>(found->second.get())->messages;
    }

private:
    template <class T>
    struct MessageLog {
        engine::Subscription subscription;
        std::vector<T> messages;
    };
    template <class T>
    struct KeyOf {
        static inline const char key = 0;
    };

    meta_test_support::MetaTestContext _meta;
    EconomyClock _clock;
    RecordsInCode _records;
    std::unique_ptr<engine::Container> _root;
    std::map<const void*, std::shared_ptr<void>> _logs;
};

}  // namespace economy_test
