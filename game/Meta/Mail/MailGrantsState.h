#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/Core/App/Meta/States/StateBase.h"

namespace game {

// The mails whose rewards this player was granted. A claim the server committed but whose reply was
// lost comes back from the next fetch as a claimed mail missing here: it is granted then, once.
class MailGrantsState final : public StateBase {
public:
    static constexpr std::string_view TypeName = "Meta.Mail.MailGrantsState";

    // Ids of granted mails still in the box (ids gone from it are dropped at the next fetch).
    std::vector<std::string> GrantedMailIds;
    // Set by the first fetch: the claimed mails it found were granted before this record existed.
    bool Adopted = false;

    template <class V>
    void Visit(V& v) {
        v("GrantedMailIds", GrantedMailIds);
        v("Adopted", Adopted);
    }
};

}  // namespace game
