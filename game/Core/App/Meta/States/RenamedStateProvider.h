#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "game/Core/App/Meta/States/DefaultStateProvider.h"

namespace game {

// The provider of a record whose stored name changed: the file under the current name wins; otherwise
// the first former name with a file gives the record (upgraded by T's migrations). The old file stays;
// the next save that writes the record writes it under the current name.
//
// A derived provider lists the former names once, as `static constexpr std::array<std::string_view, N>
// FormerNames`, so that the save store also accepts them; OldNames returns them.
template <class T>
class RenamedStateProvider : public DefaultStateProvider<T> {
public:
    using DefaultStateProvider<T>::DefaultStateProvider;

protected:
    std::unique_ptr<T> GetState() override {
        if (std::unique_ptr<T> state = this->TryLoadState(this->TypeName())) return state;
        for (std::string_view oldName : OldNames()) {
            if (std::unique_ptr<T> state = this->TryLoadState(oldName)) return state;
        }
        return this->MakeDefaultState();
    }

    // The names under which the record was stored before, tried in this order.
    virtual std::span<const std::string_view> OldNames() const = 0;
};

}  // namespace game
