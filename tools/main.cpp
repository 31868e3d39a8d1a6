// tallowin-tool: the command line for stage makers and checks.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "command.h"
#include "files/replace_file.h"

namespace tw::tool {
// The list is built on the first call, so code that runs during static initialisation can already
// use it, whatever order the source files are initialised in.
std::vector<Command>& commands() {
    static std::vector<Command> all;
    return all;
}
}  // namespace tw::tool

using namespace tw::tool;

static void printHelp(FILE* out) {
    std::fprintf(out, "Usage: tallowin-tool COMMAND [ARGS...]\n\nCommands:\n");
    for (const Command& c : commands()) std::fprintf(out, "  %-10s %s\n", c.name, c.summary);
    std::fprintf(out, "\nRun 'tallowin-tool COMMAND --help' for a command's options.\n");
}

int main(int argc, char** argv) {
    tw::ignoreFileSizeSignal();
    // Sorted before anything reads it, so the help goes by name and not by the order in which
    // commands were added.
    std::sort(commands().begin(), commands().end(),
              [](const Command& a, const Command& b) { return std::strcmp(a.name, b.name) < 0; });
    if (argc < 2) {
        printHelp(stderr);
        return kExitUsage;
    }
    if (!std::strcmp(argv[1], "--help") || !std::strcmp(argv[1], "-h")) {
        printHelp(stdout);
        return kExitOk;
    }
    for (const Command& c : commands()) {
        // The command gets only what follows its own name: for "tallowin-tool render a --fixed",
        // Args holds "a" and "--fixed". Its result becomes the exit status.
        if (!std::strcmp(argv[1], c.name)) return c.run(Args(argv + 2, argv + argc));
    }
    std::fprintf(stderr, "tallowin-tool: unknown command '%s'\n", printable(argv[1]).c_str());
    printHelp(stderr);
    return kExitUsage;
}
