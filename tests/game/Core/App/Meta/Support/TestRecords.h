/*
 * Defines the sample records that the tests save, load and compare. Visit hands each member's name
 * and value to a visitor, so one list serves both writing and reading: the names become the JSON
 * keys and their order is the order of the text. TypeName is what the save store derives a
 * record's file from.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/serialization/EnumNames.h"
#include "engine/serialization/Subtypes.h"
#include "game/Core/App/Meta/States/IState.h"
#include "game/Core/App/Meta/States/IWithVersionState.h"
#include "game/Core/App/Meta/States/StateBase.h"

// Records of the meta and save tests.
namespace meta_test_support {

enum class TestRarity { Common = 0, Rare = 1, Epic = 2 };
ENGINE_ENUM_NAMES(TestRarity, Common, Rare, Epic)

// A change-tracked record.
class WalletState : public game::StateBase {
public:
    static constexpr std::string_view TypeName = "Tests.Meta.WalletState";
    std::int64_t Coins = 0;
    std::string Owner;
    template <class V>
    void Visit(V& v) {
        // Tests compare the saved text exactly, so renaming or reordering these members changes
        // what they expect.
        v("Coins", Coins);
        v("Owner", Owner);
    }
};

// A record without change tracking: written at every save.
class VisitsState : public game::IState {
public:
    static constexpr std::string_view TypeName = "Tests.Meta.VisitsState";
    std::int32_t Visits = 0;
    template <class V>
    void Visit(V& v) {
        v("Visits", Visits);
    }
};

// A polymorphic family held by records.
struct Reward {
    static constexpr std::string_view TypeName = "Tests.Meta.Reward";
    // Records own rewards through pointers to this base, so deleting an ItemReward that way needs
    // the virtual destructor.
    virtual ~Reward() = default;
    std::int32_t Amount = 0;
    template <class V>
    void Visit(V& v) {
        v("Amount", Amount);
    }
};

struct ItemReward : Reward {
    static constexpr std::string_view TypeName = "Tests.Meta.ItemReward";
    static constexpr std::string_view ModuleName = "Tests";
    std::string Item;
    template <class V>
    void Visit(V& v) {
        // Visit is a template and cannot be virtual, so this one hides the base version and has to
        // call it. Amount thus comes before Item.
        Reward::Visit(v);
        v("Item", Item);
    }
};

// A declared interface whose objects are lists of their own type.
struct IRewardSource {
    virtual ~IRewardSource() = default;
    virtual std::size_t Count() const = 0;
};

// The objects are owned through IRewardSource, whose destructor is virtual; that of std::vector is
// not, so they must not be deleted through a vector pointer.
struct RewardIdList : IRewardSource, std::vector<std::string> {
    static constexpr std::string_view TypeName = "Tests.Meta.RewardIdList";
    static constexpr std::string_view ModuleName = "Tests";
    std::size_t Count() const override { return size(); }
};

// A versioned record with every kind of member the saves rely on.
class ProgressState : public game::StateBase, public game::IWithVersionState {
public:
    static constexpr std::string_view TypeName = "Tests.Meta.ProgressState";
    std::int32_t Version() const override { return 2; }

    std::int64_t Total = 0;
    TestRarity Best = TestRarity::Common;
    engine::DateTime LastVisit;
    std::map<TestRarity, std::int32_t> ByRarity;
    std::unique_ptr<Reward> Next;
    std::vector<std::unique_ptr<Reward>> Pending;
    std::unique_ptr<IRewardSource> Source;
    float Ratio = 0;
    template <class V>
    void Visit(V& v) {
        // The version is passed as a temporary, so it is written out, but a value read for it has
        // no field to land in.
        v("Version", Version());
        v("Total", Total);
        v("Best", Best);
        v("LastVisit", LastVisit);
        v("ByRarity", ByRarity);
        v("Next", Next);
        v("Pending", Pending);
        v("Source", Source);
        v("Ratio", Ratio);
    }
};

// Links each derived type to the base through which ProgressState holds it; Next, Pending and
// Source depend on this.
inline void RegisterTestRecordSubtypes() {
    engine::RegisterSubtype<Reward, ItemReward>();
    engine::RegisterSubtype<IRewardSource, RewardIdList>();
}

}  // namespace meta_test_support
