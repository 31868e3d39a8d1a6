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

// `unset` names environment variables the tool runs without (a display, say).
inline ToolRun runTool(const TempDir& dir, const std::vector<std::string>& args,
                       const std::vector<std::string>& unset = {}) {
    std::string cmd = "env";
    for (const std::string& name : unset) cmd.append(" -u ").append(name);
    cmd.append(" ").append(shellQuote(TALLOWIN_TOOL));
    for (const std::string& a : args) cmd.append(" ").append(shellQuote(a));
    cmd += " >" + shellQuote(dir / "stdout") + " 2>" + shellQuote(dir / "stderr") + " </dev/null";
    const int raw = std::system(cmd.c_str());
    return ToolRun{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, readBytes(dir / "stdout"), readBytes(dir / "stderr")};
}

}  // namespace tw::test
