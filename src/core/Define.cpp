#include "core/Define.h"

namespace gf::Define {

// TODO(ProductSpdLimit): 10 more while it is switched on.
float MAXMOVESPEED() { return MONSTERMAXMOVESPEED; }

// TODO(ProductLuckyLimit): both are 10 more while it is switched on.
float MAXPERFECTDOGGE() { return MAXPERFECTDOGGE_NORMAL; }
float MAXCRITICAL() { return MAXCRITICAL_NORMAL; }

// TODO(ProductAtkSpdLimit): 0.05 while it is switched on.
float MAXATTACKSPEEDWITHITEM() { return MAXATTACKSPEEDNORMAL; }

// TODO(ProductDmgLimit): 999,999,999 while it is switched on.
int MAX_DAMAGE() { return MAX_DAMAGE_NORMAL; }

// TODO(ProductMagicLimit): 1 while it is switched on.
float MAX_REDUCE_CHARGE_PERCENT() { return MAX_REDUCE_CHARGE_PERCENT_NORMAL; }

}  // namespace gf::Define
