#include "core/pool/ObjectPool.h"
#include "support/FieldTest.h"

namespace gf {
namespace {

class PoolTemplates : public FieldTest {};

// A kind without a template only logs when the game first asks for it, so every kind is asked for here.
TEST_F(PoolTemplates, EveryPoolKindHasATemplateThatIsNamedAfterIt) {
    EnterYard();
    for (const PoolEnum kind : EnumValues<PoolEnum>()) {
        if (kind == PoolEnum::NONE) continue;
        const Ref<Object> copy = ObjectPool::Instance()->GetNormal(kind);
        ASSERT_TRUE(copy) << EnumName(kind);
        EXPECT_EQ(copy->name(), EnumName(kind) + "(Clone)");
        ObjectPool::Instance()->Return(copy);
    }
}

}  // namespace
}  // namespace gf
