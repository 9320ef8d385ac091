#include "engine/device/Device.h"

namespace gf::Device {

std::string_view AppVersion() { return APP_VERSION; }

}  // namespace gf::Device
