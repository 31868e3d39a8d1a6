#!/usr/bin/env python3
"""Times four つよい seats on the dense and the sparse maze against the same on grand.TWS.

    python3 bench/planner_maze.py BUILD [--runs N] [--games G] [--cores C]

BUILD is a build folder with tools/tallowin-tool (a Release build). Writes the mazes of
bench/make_maze.py (seed 1, dense and --sparse) to a temporary folder, then runs `tallowin-tool
simulate STAGE --games G --seed 1 --cpu strong,strong,strong,strong` on each maze and on
grand.TWS by turns, N times each (5), each run's output checked against the first's. The runs are
pinned to the first C cores this process may run on (2) and play on all of them (simulate's
default --jobs). Prints the medians of their wall times and each maze's time as a multiple of
grand's.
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
        stages = {}
        for name, flags in (("dense", []), ("sparse", ["--sparse"])):
            stages[name] = os.path.join(tmp, name + ".TWS")
            subprocess.run([sys.executable, os.path.join(ROOT, "bench", "make_maze.py"), stages[name]] + flags,
                           check=True)
        stages["grand"] = os.path.join(ROOT, "stages", "grand.TWS")
        times = {name: [] for name in stages}
        outputs = {}
        for _ in range(args.runs):
            for name, stage in stages.items():
                took, out = run([tool, "simulate", stage, "--games", str(args.games), "--seed", "1",
                                 "--cpu", "strong,strong,strong,strong"])
                if outputs.setdefault(name, out) != out:
                    sys.exit("two runs on %s printed other figures" % name)
                times[name].append(took)
    took = {name: statistics.median(t) for name, t in times.items()}
    print("%d games of four つよい seats on %d cores (%s): grand.TWS %.2f s; %s" % (
        args.games, len(cores), ",".join(map(str, cores)), took["grand"], "; ".join(
            "%s maze %.2f s, %.1f× grand" % (name, took[name], took[name] / took["grand"]) for name in ("dense", "sparse"))))


if __name__ == "__main__":
    main()
