#pragma once

#include <array>
#include <span>
#include <string_view>

#include "game/Core/App/Meta/States/RenamedStateProvider.h"
#include "tests/game/Core/App/Meta/Support/TestRecords.h"

namespace meta_test_support {

// The wallet's provider after a rename: the record was stored as "Tests.Meta.OldWalletState" before.
class RenamedWalletProvider : public game::RenamedStateProvider<WalletState> {
public:
    static constexpr std::array<std::string_view, 1> FormerNames = {"Tests.Meta.OldWalletState"};
    using RenamedStateProvider::RenamedStateProvider;

protected:
    std::span<const std::string_view> OldNames() const override { return FormerNames; }
};

}  // namespace meta_test_support
