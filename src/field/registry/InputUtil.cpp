/*
 * Builds template paths from enumerators: util_loadingBox becomes
 * "RuntimePrefabs/util/loadingBox".
 */
#include "field/registry/InputUtil.h"

#include "engine/base/Strings.h"
#include "engine/object/Template.h"

namespace gf {

Ref<Object> InputUtil::GetPrefabs(PARTS p) const {
    return LoadTemplate("RuntimePrefabs/" + ReplaceAll(EnumName(p), "_", "/"));
}

}  // namespace gf
