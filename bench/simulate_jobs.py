#!/usr/bin/env python3
"""Times `tallowin-tool simulate --jobs N` against `--jobs 1`: the speed-up of playing games at once.

    python3 bench/simulate_jobs.py BUILD [--runs N] [--games G] [--stage FILE] [--cpu LEVELS]

BUILD is a build folder with tools/tallowin-tool (a Release build). Runs the two by turns, N times
each (9), on the cores this process may run on (up to 4; pin it with taskset), checks that both
print the same bytes, and prints the medians of their wall times, the speed-up and its share of
the ideal one (the number of jobs).
"""

import argparse
import os
import statistics
import subprocess
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def run(cmd):
    start = time.perf_counter()
    out = subprocess.run(cmd, stdout=subprocess.PIPE, check=True).stdout
    return time.perf_counter() - start, out


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("build")
    parser.add_argument("--runs", type=int, default=9)
    parser.add_argument("--games", type=int, default=400)
    parser.add_argument("--stage", default=os.path.join(ROOT, "stages", "grand.TWS"))
    parser.add_argument("--cpu", default="strong")
    args = parser.parse_args()
    tool = os.path.join(args.build, "tools", "tallowin-tool")
    jobs = min(4, len(os.sched_getaffinity(0)))
    base = [tool, "simulate", args.stage, "--games", str(args.games), "--seed", "1", "--cpu", args.cpu, "--jobs"]
    one, many = [], []
    for _ in range(args.runs):
        t1, out1 = run(base + ["1"])
        tn, outn = run(base + [str(jobs)])
        if out1 != outn:
            sys.exit("--jobs 1 and --jobs %d printed other figures" % jobs)
        one.append(t1)
        many.append(tn)
    a, b = statistics.median(one), statistics.median(many)
    print("%d games, --cpu %s, %s: --jobs 1 %.2f s, --jobs %d %.2f s: %.2f× of %d× (%.2f of ideal)" % (
        args.games, args.cpu, os.path.basename(args.stage), a, jobs, b, a / b, jobs, a / b / jobs))


if __name__ == "__main__":
    main()
