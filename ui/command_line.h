// The command lines of the game and the editor: `--help`, `--version` and a program's own
// options, Qt's options (handed to Qt as they are), and the files to open. `--` ends the
// options, so that a file may be named `-x.TWS`. Read before Qt starts, with no display.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tw::ui {

// One of a program's own options: `--name`, or with a value `--name VALUE` or `--name=VALUE`.
struct Option {
    std::string_view name;
    bool takesValue = false;
};

struct CommandLine {
    enum class Fault { None, UnknownOption, MissingValue, TooManyFiles };

    // argv[0] and Qt's options with their values, in their order, ending in a null: what the
    // QApplication is made from (Qt keeps qtArgc by reference and takes out what it reads).
    std::vector<char*> qtArgv;
    int qtArgc = 0;
    bool help = false;     // --help or -h
    bool version = false;  // --version
    std::vector<std::pair<std::string, std::string>> options;  // own options given, with values
    std::vector<std::string> files;
    Fault fault = Fault::None;  // the first
    std::string faulty;         // the argument at fault

    // The value given last to the option `name`, or nullptr when it is not given.
    const std::string* value(std::string_view name) const;
    // Help, the version or a usage error: answered with no window, so with no display.
    bool answersAlone() const { return fault != Fault::None || help || version; }
};

// Reads argv: Qt's options as its QGuiApplication and QApplication take them (`-platform NAME`,
// `-style=NAME`, ..., each also with two dashes), `own` options, and at most `maxFiles` files.
// Anything else that starts with a dash before `--` is an unknown option. argv must outlive it.
CommandLine readCommandLine(int argc, char** argv, std::span<const Option> own, size_t maxFiles);

// A program's answers in its language; "%1" in a fault's line stands for the argument at fault.
struct Answers {
    std::string usage;    // the usage line, with its line end
    std::string help;     // what --help prints after the usage
    std::string version;  // what --version prints
    std::string unknownOption, missingValue, tooManyFiles;  // one line each, without its end
};

// Prints what answersAlone() asks for and returns the exit status: a usage error's line and the
// usage on stderr and 2; else the help (before the version) on stdout and 0. `words` is called
// with an application object (of Qt Core, needing no display) to translate with.
int answer(CommandLine& line, const std::function<Answers()>& words);

}  // namespace tw::ui
