/*
 * Adds the boost and the web bonus to a base percentage: with the boost and a bonus of 20, 250 +
 * 50 + 20 = 320.
 */
#include "rules/boost/StoreSys.h"

#include "online/web/WebApiManager.h"
#include "rules/boost/Products.h"

namespace gf {
namespace {

constexpr int kBaseExpPercent = 250;
constexpr int kBoostExpPercent = 50;

}  // namespace

int StoreSys::CurrentExpPercent() {
    if (!cExp) {
        int64_t percent = kBaseExpPercent;
        if (NonProductExpPlus::Instance()->HasEffect()) percent += kBoostExpPercent;
        // A negative bonus counts as 0, so it cannot lower the percentage.
        if (const auto web = WebApiManager::Instance()) percent += std::max(0, web->BonusExtraExp());
        cExp = Saturate(percent);
    }
    return *cExp;
}

}  // namespace gf
