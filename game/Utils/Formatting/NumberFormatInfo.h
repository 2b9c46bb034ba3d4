#pragma once

#include <string>
#include <vector>

namespace game {

// The culture-specific symbols and patterns that number formatting uses. Texts are UTF-8. The
// pattern numbers follow the usual numbering of number, currency and percent patterns, e.g. for
// CurrencyPositivePattern 0 "$n", 1 "n$", 2 "$ n", 3 "n $" ($ stands for the symbol).
struct NumberFormatInfo {
    std::string NumberDecimalSeparator = ".";
    std::string NumberGroupSeparator = ",";
    // Sizes of the digit groups from the decimal point leftwards; the last size repeats, and a last
    // size of 0 stops grouping.
    std::vector<int> NumberGroupSizes = {3};
    int NumberDecimalDigits = 2;
    // 0 "(n)", 1 "-n", 2 "- n", 3 "n-", 4 "n -".
    int NumberNegativePattern = 1;

    std::string NegativeSign = "-";
    std::string PositiveSign = "+";
    std::string NaNSymbol = "NaN";
    std::string PositiveInfinitySymbol = "Infinity";
    std::string NegativeInfinitySymbol = "-Infinity";
    std::string PercentSymbol = "%";
    std::string PerMilleSymbol = "\u2030";

    std::string CurrencySymbol = "\u00A4";
    std::string CurrencyDecimalSeparator = ".";
    std::string CurrencyGroupSeparator = ",";
    std::vector<int> CurrencyGroupSizes = {3};
    int CurrencyDecimalDigits = 2;
    // 0 "$n", 1 "n$", 2 "$ n", 3 "n $".
    int CurrencyPositivePattern = 0;
    // 0 "($n)", 1 "-$n", 2 "$-n", 3 "$n-", 4 "(n$)", 5 "-n$", 6 "n-$", 7 "n$-", 8 "-n $", 9 "-$ n",
    // 10 "n $-", 11 "$ n-", 12 "$ -n", 13 "n- $", 14 "($ n)", 15 "(n $)", 16 "$- n".
    int CurrencyNegativePattern = 0;

    std::string PercentDecimalSeparator = ".";
    std::string PercentGroupSeparator = ",";
    std::vector<int> PercentGroupSizes = {3};
    int PercentDecimalDigits = 2;
    // 0 "n %", 1 "n%", 2 "%n", 3 "% n".
    int PercentPositivePattern = 0;
    // 0 "-n %", 1 "-n%", 2 "-%n", 3 "%-n", 4 "%n-", 5 "n-%", 6 "n%-", 7 "-% n", 8 "n %-", 9 "% n-",
    // 10 "% -n", 11 "n- %".
    int PercentNegativePattern = 0;

    // The culture-independent symbols: "." and "," in groups of three, "-", "NaN", "Infinity".
    static const NumberFormatInfo& Invariant();
    // The symbols of Culture::Current().
    static const NumberFormatInfo& Current();
};

}  // namespace game
