// The commands of tallowin-tool. Each command's file registers itself with one RegisterCommand.
#pragma once

#include <string>
#include <vector>

namespace tw::tool {

using Args = std::vector<std::string>;  // the words after the command's name

struct Command {
    const char* name;
    const char* summary;  // one line for the program's --help
    int (*run)(const Args& args);
};

std::vector<Command>& commands();

struct RegisterCommand {
    explicit RegisterCommand(Command c) { commands().push_back(c); }
};

// Exit statuses shared by all commands.
constexpr int kExitOk = 0;
constexpr int kExitBad = 1;
constexpr int kExitUsage = 2;

}  // namespace tw::tool
