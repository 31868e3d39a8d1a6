/*
 * Sorts a program's arguments into Qt's own, the program's options and files, and answers help,
 * version and usage errors without a window. readCommandLine makes one pass over argv and prints
 * nothing: a mistake is stored in the CommandLine as a fault. answer() comes afterwards, because
 * its words need an application object to be translated with. The Qt arguments gathered in the
 * first step are what that object is made from.
 */
#include "ui/command_line.h"

#include <QCoreApplication>

#include <cstdio>

namespace tw::ui {

namespace {

// Qt's documented options of QGuiApplication (those for X11, and those for Windows, which Qt
// passes over here) and QApplication, as Qt reads them: a flag, a value in the next argument, or
// a value after '=' in the same one.
enum class Form { Flag, Next, Joined };
struct QtOption {
    std::string_view name;
    Form form;
};
// A Joined name includes its '=', so an option that Qt takes in both ways has two entries, one for
// each form.
constexpr QtOption kQtOptions[] = {
    {"-platform", Form::Next},       {"-platformpluginpath", Form::Next}, {"-platformtheme", Form::Next},
    {"-plugin", Form::Next},         {"-qwindowgeometry", Form::Next},    {"-qwindowicon", Form::Next},
    {"-qwindowtitle", Form::Next},   {"-reverse", Form::Flag},            {"-session", Form::Next},
    {"-display", Form::Next},        {"-geometry", Form::Next},           {"-qmljsdebugger=", Form::Joined},
    {"-style", Form::Next},          {"-style=", Form::Joined},           {"-stylesheet", Form::Next},
    {"-stylesheet=", Form::Joined},  {"-widgetcount", Form::Flag},         {"-dialogs=", Form::Joined},
    {"-fontengine=", Form::Joined},
};

const QtOption* qtOption(std::string_view arg) {
    // "--platform" is compared as "-platform". The caller still hands Qt the argument as typed.
    if (arg.starts_with("--")) arg.remove_prefix(1);  // Qt takes either
    // Joined entries match by prefix: "-style=fusion" fits "-style=", while "-stylesheet=x" does
    // not, as its seventh character is no '='.
    for (const QtOption& o : kQtOptions)
        if (o.form == Form::Joined ? arg.starts_with(o.name) : arg == o.name) return &o;
    return nullptr;
}

}  // namespace

const std::string* CommandLine::value(std::string_view name) const {
    const std::string* found = nullptr;
    // There is no early exit, so the last one given wins. The pointer leads into options and holds
    // until that vector changes.
    for (const auto& [given, v] : options)
        if (given == name) found = &v;
    return found;
}

CommandLine readCommandLine(int argc, char** argv, std::span<const Option> own, size_t maxFiles) {
    CommandLine line;
    line.qtArgv.push_back(argv[0]);
    const auto fault = [&line](CommandLine::Fault f, std::string_view arg) {
        // Later faults are dropped, but reading goes on.
        if (line.fault != CommandLine::Fault::None) return;
        line.fault = f;
        line.faulty = arg;
    };
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // A lone "-" and an empty argument count as files too.
        if (optionsEnded || arg == "-" || !arg.starts_with('-')) {
            if (line.files.size() == maxFiles) fault(CommandLine::Fault::TooManyFiles, arg);
            else line.files.emplace_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "--help" || arg == "-h") {
            line.help = true;
        } else if (arg == "--version") {
            line.version = true;
        } else if (const QtOption* q = qtOption(arg)) {
            line.qtArgv.push_back(argv[i]);
            if (q->form != Form::Next) continue;
            if (i + 1 == argc) fault(CommandLine::Fault::MissingValue, arg);
            else line.qtArgv.push_back(argv[++i]);
        } else {
            const size_t eq = arg.find('=');
            // "--name=5" is split into "--name" and "5"; with no '=', substr() takes the whole
            // argument. The dashes stay on, so the names in own must include them.
            const std::string_view name = arg.substr(0, eq);
            const Option* o = nullptr;
            for (const Option& candidate : own)
                if (candidate.name == name) o = &candidate;
            if (!o || (eq != std::string_view::npos && !o->takesValue)) {
                fault(CommandLine::Fault::UnknownOption, arg);
            } else if (!o->takesValue) {
                // A flag is stored with an empty value, so value() returns a pointer to an empty
                // string when it was given and nullptr when not.
                line.options.emplace_back(name, std::string());
            } else if (eq != std::string_view::npos) {
                line.options.emplace_back(name, arg.substr(eq + 1));
            } else if (i + 1 == argc) {
                fault(CommandLine::Fault::MissingValue, arg);
            } else {
                line.options.emplace_back(name, argv[++i]);
            }
        }
    }
    // Counted before the closing null is added, as argc does not count the null in argv either.
    line.qtArgc = int(line.qtArgv.size());
    line.qtArgv.push_back(nullptr);
    return line;
}

// A fault goes before help, and help before the version. With none of them set the version would
// be printed, so callers should ask answersAlone() first.
int answer(CommandLine& line, const std::function<Answers()>& translated) {
    const QCoreApplication application(line.qtArgc, line.qtArgv.data());
    const Answers words = translated();
    if (line.fault != CommandLine::Fault::None) {
        std::string text = line.fault == CommandLine::Fault::UnknownOption  ? words.unknownOption
                           : line.fault == CommandLine::Fault::MissingValue ? words.missingValue
                                                                            : words.tooManyFiles;
        // The first "%1" alone is replaced, and a text without one is printed as it is.
        if (const size_t at = text.find("%1"); at != std::string::npos) text.replace(at, 2, line.faulty);
        std::fprintf(stderr, "%s\n%s", text.c_str(), words.usage.c_str());
        return 2;
    }
    if (line.help)
        std::printf("%s%s", words.usage.c_str(), words.help.c_str());
    else
        std::printf("%s", words.version.c_str());
    return 0;
}

}  // namespace tw::ui
