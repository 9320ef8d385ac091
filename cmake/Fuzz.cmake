# glimmerfold-fuzz is the tests of tests/fuzz under libFuzzer, built only when asked for. It compiles the code that reads
# outside input once more, with the coverage that guides libFuzzer; the linker takes the rest from the usual libraries.
sources_in(FUZZ_READERS src/data/save src/data/sheets src/online/web src/online/realtime)
list(APPEND FUZZ_READERS
    src/engine/assets/Archive.cpp src/engine/assets/AssetFile.cpp src/engine/assets/Sprite.cpp
    src/engine/base/DateTime.cpp src/engine/base/Json.cpp src/engine/base/Utf8.cpp src/engine/base/Value.cpp
    src/engine/text/RichText.cpp src/engine/text/TextBlock.cpp
    src/server/Statement.cpp src/server/WebService.cpp)
sources_in(FUZZ_TESTS tests/fuzz)
foreach(fixture DatabaseTest FieldTest LiveTest PlayTest WorldTest)
    list(APPEND FUZZ_TESTS tests/support/${fixture}.cpp)
endforeach()

execute_process(OUTPUT_VARIABLE LIBFUZZER OUTPUT_STRIP_TRAILING_WHITESPACE
    COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libclang_rt.fuzzer_no_main-${CMAKE_SYSTEM_PROCESSOR}.a)

add_executable(glimmerfold-fuzz EXCLUDE_FROM_ALL ${FUZZ_READERS} ${FUZZ_TESTS} tests/soak/RandomPlayer.cpp)
set_target_properties(glimmerfold-fuzz PROPERTIES EXPORT_COMPILE_COMMANDS OFF)
target_include_directories(glimmerfold-fuzz PRIVATE tests)
target_compile_definitions(glimmerfold-fuzz PRIVATE WITH_LIBFUZZER)
# Optimised, since unoptimised parsing under the sanitizers takes a millisecond for a short record.
target_compile_options(glimmerfold-fuzz PRIVATE -fsanitize=fuzzer-no-link -O1)
target_precompile_headers(glimmerfold-fuzz PRIVATE cmake/Precompiled.h src/engine/object/Object.h)
target_link_libraries(glimmerfold-fuzz PRIVATE
    builder pilot ${LIBFUZZER} PkgConfig::PLATFORM GTest::gmock GTest::gtest_main)
