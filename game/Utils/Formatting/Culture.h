#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/Utils/Formatting/NumberFormatInfo.h"

namespace game {

// A culture: a language, usually with a country ("de-DE"), and the number symbols and patterns of
// that culture, read from the system's culture database (ICU). The invariant culture has the
// empty name. Cultures are made once per name and live for the whole process.
// Main thread only.
class Culture {
public:
    ~Culture();

    // "de-DE", "en-US"; empty for the invariant culture.
    const std::string& Name() const { return _name; }
    // True for a language without a country ("de"), and for the invariant culture.
    bool IsNeutral() const { return _neutral; }
    const NumberFormatInfo& NumberFormat() const;
    // The three-letter ISO 4217 code of the country's currency; empty when the culture has no
    // country or the country no currency.
    const std::string& IsoCurrencySymbol() const;

    static const Culture& Invariant();
    // The culture of number texts: the system's (from the locale environment) until SetCurrent.
    static const Culture& Current();
    static void SetCurrent(const Culture& culture);
    // The culture of that name ("de-DE" or "de_DE"); nullptr when the database does not know it.
    static const Culture* Find(std::string_view name);
    // Every culture with a country that the database knows, in the database's order.
    static const std::vector<const Culture*>& AllSpecific();

    Culture(const Culture&) = delete;
    Culture& operator=(const Culture&) = delete;

private:
    friend struct CultureFactory;
    struct Data;
    Culture(std::string name, std::string icuName, bool neutral);
    void Load() const;

    std::string _name;
    std::string _icuName;
    bool _neutral;
    mutable std::unique_ptr<Data> _data;
    mutable std::string _isoCurrencySymbol;
    mutable bool _isoLoaded = false;
};

}  // namespace game
