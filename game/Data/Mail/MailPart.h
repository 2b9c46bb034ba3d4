#pragma once

#include <cstdint>

namespace game {

// The three texts of a mail.
enum class MailPart : std::int32_t { Header = 0, Message = 1, Author = 2 };

}  // namespace game
