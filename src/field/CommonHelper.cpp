#include "field/CommonHelper.h"

#include "engine/crypto/Crypto.h"

namespace gf::CommonHelper {

std::string RandomString(int length) { return NewGuid().substr(0, length); }

}  // namespace gf::CommonHelper
