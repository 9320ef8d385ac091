/*
 * Works out the caps that a boost can lift. Each call reads the boost's switch afresh, so a change
 * counts from the next call on, and a result that is kept goes stale.
 */
#include "core/Define.h"

#include "rules/boost/Products.h"

namespace gf::Define {
namespace {

constexpr float kLiftedCapBonus = 10;
constexpr float kLiftedAttackInterval = 0.05f;
constexpr int kLiftedDamage = 999'999'999;

// Adds to the cap instead of replacing it: a move speed cap of 28 becomes 38, a critical cap of 70
// becomes 80.
float LiftedBy(const ProductBase* boost, float cap) { return boost->isActive ? cap + kLiftedCapBonus : cap; }

}  // namespace

float MAXMOVESPEED() { return LiftedBy(ProductSpdLimit::Instance(), MONSTERMAXMOVESPEED); }
float MAXPERFECTDOGGE() { return LiftedBy(ProductLuckyLimit::Instance(), MAXPERFECTDOGGE_NORMAL); }
float MAXCRITICAL() { return LiftedBy(ProductLuckyLimit::Instance(), MAXCRITICAL_NORMAL); }

float MAXATTACKSPEEDWITHITEM() {
    // This cap is a shortest interval, so lifting it means a smaller number: 0.05 instead of 0.1.
    return ProductAtkSpdLimit::Instance()->isActive ? kLiftedAttackInterval : MAXATTACKSPEEDNORMAL;
}

int MAX_DAMAGE() { return ProductDmgLimit::Instance()->isActive ? kLiftedDamage : MAX_DAMAGE_NORMAL; }

float MAX_REDUCE_CHARGE_PERCENT() {
    return ProductMagicLimit::Instance()->isActive ? 1 : MAX_REDUCE_CHARGE_PERCENT_NORMAL;
}

}  // namespace gf::Define
