#!/usr/bin/env python3
"""Times `tallowin-tool check` and `lint` of a stage against their floor, `cat` of the same file.

    python3 bench/tool_floor.py BUILD [--runs N] [--stage FILE] [--before OLD_BUILD]

BUILD is a build folder with tools/tallowin-tool (a Release build). The stage is stages/grand.TWS
(68 x 68) unless given. The commands run by turns, N times each (21); every output goes to
/dev/null. With --before, check and lint of the tool in OLD_BUILD run in the same turns. Prints
the medians of each one's wall time and CPU time (user and system) and their ratios to cat's.
"""

import argparse
import os
import statistics
import subprocess
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def run(cmd, ok):
    """Wall and CPU (user + system) seconds of one run."""
    start = time.perf_counter()
    child = subprocess.Popen(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(child.pid, 0)
    wall = time.perf_counter() - start
    if os.waitstatus_to_exitcode(status) not in ok:
        sys.exit("%s failed (status %d)" % (" ".join(cmd), os.waitstatus_to_exitcode(status)))
    return wall, usage.ru_utime + usage.ru_stime


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("build")
    parser.add_argument("--runs", type=int, default=21)
    parser.add_argument("--stage", default=os.path.join(ROOT, "stages", "grand.TWS"))
    parser.add_argument("--before", help="a build of the tool as it was, timed in the same turns")
    args = parser.parse_args()
    commands = {"cat": (["cat", args.stage], {0})}
    for label, build in (("before ", args.before), ("", args.build)):
        if build:
            tool = os.path.join(build, "tools", "tallowin-tool")
            commands[label + "check"] = ([tool, "check", args.stage], {0})
            commands[label + "lint"] = ([tool, "lint", args.stage], {0, 3})  # 3: warnings only
    times = {name: [] for name in commands}
    for _ in range(args.runs):
        for name, (cmd, ok) in commands.items():
            times[name].append(run(cmd, ok))
    medians = {name: [statistics.median(t[k] for t in runs) for k in (0, 1)] for name, runs in times.items()}
    floor = medians["cat"]
    print("%s, %d runs each by turns" % (os.path.basename(args.stage), args.runs))
    print("%-12s %10s %10s %8s %8s" % ("", "wall", "cpu", "/ cat", "cpu / cat"))
    for name, (wall, cpu) in medians.items():
        print("%-12s %7.2f ms %7.2f ms %7.2f× %8.2f×" % (name, wall * 1e3, cpu * 1e3, wall / floor[0], cpu / floor[1]))


if __name__ == "__main__":
    main()
