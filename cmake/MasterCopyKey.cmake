# The key and IV of the shipped master databases. Give them with -D, or let each build folder draw its own once.
foreach(name MASTER_COPY_KEY MASTER_COPY_IV)
    if(NOT ${name})
        file(READ /dev/urandom drawn LIMIT 16 HEX)
        set(${name} ${drawn} CACHE STRING "32 letters or digits" FORCE)
    endif()
    string(LENGTH "${${name}}" length)
    if(NOT length EQUAL 32 OR NOT "${${name}}" MATCHES "^[0-9A-Za-z]+$")
        message(FATAL_ERROR "${name} must be 32 letters or digits")
    endif()
endforeach()

# One small source file holds them, so everything else compiles the same in every build folder.
set(MASTER_COPY_KEY_SOURCE ${CMAKE_BINARY_DIR}/generated/MasterCopyKey.cpp)
file(CONFIGURE OUTPUT ${MASTER_COPY_KEY_SOURCE} @ONLY CONTENT [[
#include <string_view>

namespace gf {
std::string_view MasterCopyKey() { return "@MASTER_COPY_KEY@"; }
std::string_view MasterCopyIv() { return "@MASTER_COPY_IV@"; }
}  // namespace gf
]])
