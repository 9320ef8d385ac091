/*
 * Builds the content folder into the build folder, printing progress and then the collected
 * errors. Exits with 2 for wrong arguments, 1 for errors and 0 otherwise.
 */
#include <fmt/format.h>

#include "content/Steps.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "Usage: glimmerfold-content CONTENT_FOLDER BUILD_FOLDER\n");
        return 2;
    }
    gf::content::Build build(argv[1], argv[2]);
    gf::content::BuildEverything(build, [](size_t step, size_t count, std::string_view name) {
        fmt::print("Content {}/{}: {}\n", step, count, name);
        // Shows each step as it begins, even through a pipe.
        std::fflush(stdout);
    });
    for (const std::string& error : build.errors()) fmt::print(stderr, "{}\n", error);
    return build.errors().empty() ? 0 : 1;
}
