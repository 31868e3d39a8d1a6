// Runs tallowin-tool as a user runs it, from a shell, and gives its status and output.
#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace tw::test {

struct ToolRun {
    int status = -1;  // the exit status, or -1 when the tool did not exit normally
    std::string out;
    std::string err;
};

inline std::string shellQuote(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// `unset` names environment variables the tool runs without (a display, say); `set` holds
// NAME=VALUE words it runs with; `program` is the tool or a copy of it.
inline ToolRun runTool(const TempDir& dir, const std::vector<std::string>& args,
                       const std::vector<std::string>& unset = {}, const std::vector<std::string>& set = {},
                       const std::string& program = TALLOWIN_TOOL) {
    std::string cmd = "env";
    for (const std::string& name : unset) cmd.append(" -u ").append(name);
    for (const std::string& word : set) cmd.append(" ").append(shellQuote(word));
    cmd.append(" ").append(shellQuote(program));
    for (const std::string& a : args) cmd.append(" ").append(shellQuote(a));
    cmd += " >" + shellQuote(dir / "stdout") + " 2>" + shellQuote(dir / "stderr") + " </dev/null";
    const int raw = std::system(cmd.c_str());
    return ToolRun{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, readBytes(dir / "stdout"), readBytes(dir / "stderr")};
}

}  // namespace tw::test
