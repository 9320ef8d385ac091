#pragma once

#include <string>

#include "engine/base/Fields.h"

namespace gf {

/// A master row with a name and a description in both languages.
struct ModelBase {
    int id = 0;
    std::string nameJpn, nameEng, detailJpn, detailEng;
    FIELDS(id, nameJpn, nameEng, detailJpn, detailEng)

    virtual ~ModelBase() = default;
    virtual std::string name() const;
    virtual std::string detail() const;
};

}  // namespace gf
