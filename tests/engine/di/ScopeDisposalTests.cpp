/*
 * Checks the order in which a container cancels its token, disposes what it made and destroys it.
 * The tests build small containers around parts that write to a shared Journal, end the scope by
 * Dispose, by leaving a block or by a failed Build, and then compare the journal's whole text.
 * Low, High and Leaf need one another through their constructors, so resolving the last of them
 * fixes the creation order that disposal has to reverse.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/IDisposable.h"
#include "engine/core/Log.h"
#include "engine/di/ContainerBuilder.h"
#include "tests/engine/di/DiTesting.h"

using engine::Container;
using engine::ContainerBuilder;
using engine::Lifespan;

namespace disposal_tests {

using di_testing::Journal;

// Writes its name to the journal when disposed and when destroyed; notes whether the scope's token was
// already cancelled at its Dispose.
class Part : public engine::IDisposable {
public:
    Part(std::string name, Journal& journal, Container& scope)
        : _name(std::move(name)), _journal(journal), _scope(scope) {}
    // Writes to the journal as well, so the journal has to outlive the container that owns the
    // part; the tests declare it first.
    ~Part() override { _journal.lines.push_back("~" + _name); }
    void Dispose() override {
        _journal.lines.push_back(
            _name + (_scope.Token().IsCancellationRequested() ? ".Dispose(cancelled)" : ".Dispose"));
    }

private:
    std::string _name;
    Journal& _journal;
    // Read inside Dispose, so the container must still answer for its token while it disposes its
    // parts.
    Container& _scope;
};

struct Low : Part {
    using Dependencies = engine::TypeList<Journal&, Container&>;
    Low(Journal& j, Container& c) : Part("Low", j, c) {}
};
struct High : Part {
    using Dependencies = engine::TypeList<Journal&, Container&, Low&>;
    // The unnamed Low& is not used; it is there so that the container has to make Low before High.
    High(Journal& j, Container& c, Low&) : Part("High", j, c) {}
};
struct Leaf : Part {
    using Dependencies = engine::TypeList<Journal&, Container&, High&>;
    Leaf(Journal& j, Container& c, High&) : Part("Leaf", j, c) {}
};

struct IService {
    virtual ~IService() = default;
};
class Borrowed : public IService, public engine::IDisposable {
public:
    using Interfaces = engine::TypeList<IService>;
    void Dispose() override { ++disposed; }
    int disposed = 0;
};

class Throwing : public engine::IDisposable {
public:
    void Dispose() override { throw std::runtime_error("dispose failed"); }
};

class FailingStart : public engine::IStartEntry {
public:
    using Dependencies = engine::TypeList<Journal&, Container&, Low&>;
    // Holds a Part instead of deriving from it, so it is not an IDisposable: the journal gets
    // "~FailingStart" but no Dispose line for it.
    FailingStart(Journal& j, Container& c, Low&) : _part("FailingStart", j, c) {}
    void Start() override { throw std::runtime_error("start failed"); }

private:
    Part _part;
};

TEST(ScopeDisposalTests, DisposesAndDestroysInReverseOrderOfCreationAfterCancellingTheToken) {
    Journal journal;
    ContainerBuilder builder;
    builder.RegisterInstance(journal);
    // Registered in the opposite order to creation: a disposal that merely reversed the
    // registrations would start with Low and fail the comparison.
    builder.Register<Leaf>(Lifespan::Transient);
    builder.Register<High>(Lifespan::Singleton);
    builder.Register<Low>(Lifespan::Scoped);
    auto root = builder.Build();
    root->Resolve<Leaf>();  // makes Low, then High, then Leaf
    const engine::CancellationToken token = root->Token();
    EXPECT_FALSE(token.IsCancellationRequested());
    root->Dispose();
    EXPECT_TRUE(token.IsCancellationRequested());
    EXPECT_EQ(journal.Text(),
              "Leaf.Dispose(cancelled) ~Leaf High.Dispose(cancelled) ~High Low.Dispose(cancelled) ~Low ");
    root->Dispose();  // idempotent
    EXPECT_EQ(journal.lines.size(), 6u);
}

TEST(ScopeDisposalTests, DisposingAParentDisposesItsChildrenFirst) {
    Journal journal;
    ContainerBuilder builder;
    builder.RegisterInstance(journal);
    builder.Register<Low>(Lifespan::Scoped);
    auto root = builder.Build();
    root->Resolve<Low>();
    auto child = root->CreateChild([](ContainerBuilder& b) { b.Register<High>(Lifespan::Scoped); });
    // Registers nothing of its own, so its Low comes from the root's scoped registration, as a
    // separate instance.
    auto grandchild = child->CreateChild({});
    grandchild->Resolve<Low>();
    child->Resolve<High>();
    const engine::CancellationToken childToken = child->Token();
    root->Dispose();
    EXPECT_TRUE(child->IsDisposed());
    EXPECT_TRUE(grandchild->IsDisposed());
    EXPECT_TRUE(childToken.IsCancellationRequested());
    EXPECT_EQ(child->Parent(), nullptr);
    // The child made its own scoped Low for High; the grandchild's Low goes first, the root's last.
    EXPECT_EQ(journal.Text(),
              "Low.Dispose(cancelled) ~Low High.Dispose(cancelled) ~High Low.Dispose(cancelled) ~Low "
              "Low.Dispose(cancelled) ~Low ");
}

TEST(ScopeDisposalTests, ABorrowedObjectIsDisposedOnlyWhenItIsAnEntryPoint) {
    Borrowed asSelf, asInterfaces;
    {
        // The block ends the container before the counts are read, while both borrowed objects
        // live on outside it.
        ContainerBuilder builder;
        builder.RegisterInstance(asSelf);
        builder.RegisterInstance(asInterfaces).AsInterfaces();
        auto root = builder.Build();
    }
    EXPECT_EQ(asSelf.disposed, 0);
    EXPECT_EQ(asInterfaces.disposed, 1);
}

TEST(ScopeDisposalTests, AThrowingDisposeIsLoggedAndTheRestIsStillDisposed) {
    di_testing::LogCapture log;
    Journal journal;
    {
        ContainerBuilder builder;
        builder.RegisterInstance(journal);
        builder.Register<Low>(Lifespan::Singleton);
        builder.Register<Throwing>(Lifespan::Singleton);
        auto root = builder.Build();
        root->Resolve<Low>();
        // Made after Low and so disposed before it: Low's lines in the journal show that the loop
        // went on past the exception.
        root->Resolve<Throwing>();
    }
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0], "disposal_tests::Throwing.Dispose threw: dispose failed");
    EXPECT_EQ(journal.Text(), "Low.Dispose(cancelled) ~Low ");
}

TEST(ScopeDisposalTests, AFailedBuildDisposesWhatItMadeAndPassesTheErrorOn) {
    Journal journal;
    ContainerBuilder builder;
    builder.RegisterInstance(journal);
    builder.Register<Low>(Lifespan::Singleton);
    builder.RegisterEntryPoint<FailingStart>();
    // Build makes Low for FailingStart, then calls Start, which throws; the caller gets no
    // container, so Build itself has to clean up before the error leaves it.
    EXPECT_THROW(builder.Build(), std::runtime_error);
    EXPECT_EQ(journal.Text(), "~FailingStart Low.Dispose(cancelled) ~Low ");
}

}  // namespace disposal_tests
