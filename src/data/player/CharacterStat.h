#pragma once

#include "core/GlobalEnum.h"
#include "data/player/TPlayerCharacter.h"

namespace gf {

/// The column that holds one of a character's six stats.
inline int_& StatOf(TPlayerCharacter& row, STATUS_POINT stat) {
    switch (stat) {
        case STATUS_POINT::STR: return row.Str;
        case STATUS_POINT::INT: return row.Int;
        case STATUS_POINT::VIT: return row.Vit;
        case STATUS_POINT::AGI: return row.Agi;
        case STATUS_POINT::DEX: return row.Dex;
        case STATUS_POINT::LUK: return row.Luk;
    }
    throw std::invalid_argument("There is no such stat");
}

}  // namespace gf
