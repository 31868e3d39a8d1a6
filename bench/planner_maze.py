#!/usr/bin/env python3
"""Times four つよい seats on the dense maze against the same on grand.TWS.

    python3 bench/planner_maze.py BUILD [--runs N] [--games G] [--cores C]

BUILD is a build folder with tools/tallowin-tool (a Release build). Writes the maze of
bench/make_maze.py (seed 1) to a temporary folder, then runs `tallowin-tool simulate STAGE
--games G --seed 1 --cpu strong,strong,strong,strong` on the maze and on grand.TWS by turns, N
times each (5), each run's output checked against the first's. The runs are pinned to the first
C cores this process may run on (2) and play on all of them (simulate's default --jobs). Prints
the medians of their wall times and the maze's time as a multiple of grand's.
"""

import argparse
import os
import statistics
import subprocess
import sys
import tempfile

from simulate_jobs import ROOT, run


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("build")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--games", type=int, default=100)
    parser.add_argument("--cores", type=int, default=2)
    args = parser.parse_args()
    cores = sorted(os.sched_getaffinity(0))[:args.cores]
    os.sched_setaffinity(0, cores)  # the runs inherit it
    tool = os.path.join(args.build, "tools", "tallowin-tool")
    with tempfile.TemporaryDirectory() as tmp:
        maze = os.path.join(tmp, "maze.TWS")
        subprocess.run([sys.executable, os.path.join(ROOT, "bench", "make_maze.py"), maze], check=True)
        stages = {"maze": maze, "grand": os.path.join(ROOT, "stages", "grand.TWS")}
        times = {name: [] for name in stages}
        outputs = {}
        for _ in range(args.runs):
            for name, stage in stages.items():
                took, out = run([tool, "simulate", stage, "--games", str(args.games), "--seed", "1",
                                 "--cpu", "strong,strong,strong,strong"])
                if outputs.setdefault(name, out) != out:
                    sys.exit("two runs on %s printed other figures" % name)
                times[name].append(took)
    maze_s, grand_s = statistics.median(times["maze"]), statistics.median(times["grand"])
    print("%d games of four つよい seats on %d cores (%s): maze %.2f s, grand.TWS %.2f s: %.1f× grand" % (
        args.games, len(cores), ",".join(map(str, cores)), maze_s, grand_s, maze_s / grand_s))


if __name__ == "__main__":
    main()
