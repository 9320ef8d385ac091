/*
 * Picks a row's texts by language, and converts line-break marks in the description only.
 */
#include "data/master/ModelBase.h"

#include "data/master/Localized.h"

namespace gf {

std::string ModelBase::name() const { return Localized(nameJpn, nameEng); }

std::string ModelBase::detail() const { return WithLineBreaks(Localized(detailJpn, detailEng)); }

}  // namespace gf
