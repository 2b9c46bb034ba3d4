#pragma once

#include <cstdint>

#include "engine/serialization/EnumNames.h"

namespace game {

// The languages of the game; the value is what saved settings store, the member name is the
// language's code (the name of its localisation table).
enum class LanguageType : std::int32_t {
    en = 0,
    ru = 1,
    es = 2,
    it = 3,
    de = 4,
    pl = 5,
    ptBr = 6,
    ptPt = 7,
    fr = 8,
    ja = 9,
    nl = 10,
    ko = 11,
    zh_cn = 12,
    zh_tw = 13,
    tr = 14,
    vi = 15,
    th = 16,
    hi = 17,
    id = 18,
};
ENGINE_ENUM_NAMES(LanguageType, en, ru, es, it, de, pl, ptBr, ptPt, fr, ja, nl, ko, zh_cn, zh_tw, tr, vi, th,
                  hi, id)

}  // namespace game
