#pragma once

#include <string_view>

namespace game::formatting_detail {

// The number, currency and percent patterns by pattern number: "#" is the number, "$" the currency
// symbol, "%" the percent symbol, "-" the negative sign.
inline constexpr std::string_view kPositiveCurrency[] = {"$#", "#$", "$ #", "# $"};
inline constexpr std::string_view kNegativeCurrency[] = {"($#)", "-$#",  "$-#",   "$#-",   "(#$)", "-#$",
                                                         "#-$",  "#$-",  "-# $",  "-$ #",  "# $-", "$ #-",
                                                         "$ -#", "#- $", "($ #)", "(# $)", "$- #"};
inline constexpr std::string_view kPositivePercent[] = {"# %", "#%", "%#", "% #"};
inline constexpr std::string_view kNegativePercent[] = {"-# %", "-#%",  "-%#",  "%-#",  "%#-",  "#-%",
                                                        "#%-",  "-% #", "# %-", "% #-", "% -#", "#- %"};
inline constexpr std::string_view kNegativeNumber[] = {"(#)", "-#", "- #", "#-", "# -"};

}  // namespace game::formatting_detail
