// The commands of tallowin-tool. Each command's file registers itself with one RegisterCommand.
#pragma once

#include <string>
#include <string_view>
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

// Text from a file or the command line as the tool prints it, harmless to a terminal: control
// characters (C0, DEL, C1) and bytes that are not UTF-8 as \xNN, the way the file readers show
// bytes that are not Shift-JIS; all else, a backslash too, as it is.
std::string printable(std::string_view text);

// Exit statuses shared by all commands.
constexpr int kExitOk = 0;
constexpr int kExitBad = 1;
constexpr int kExitUsage = 2;
constexpr int kExitNoPictures = 4;  // the picture module is missing or cannot be opened

}  // namespace tw::tool
