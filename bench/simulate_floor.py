#!/usr/bin/env python3
"""Times `tallowin-tool simulate` against its floor, the same games as one plain loop.

    python3 bench/simulate_floor.py BUILD [--runs N] [--games G] [--seed S] [--only NAME]

BUILD is a build folder with bench/plain_games and tools/tallowin-tool (a Release build). The
stages are the samples in stages/ and three made here, for shapes the game was not tuned on: a
68 x 68 single track through every square, and two small stages full of forks. For each stage the
two programs run by turns, N times each (11); each pair must print the same means per seat, so
both played the same games. Prints the medians of each one's wall time and CPU time (user and
system) and their ratios.
"""

import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "scripts"))
import make_stages as ms  # noqa: E402


def single_track():
    """One one-way road through all 68 x 68 squares: along each row and back, up the first column."""
    st = ms.Stage(68, 68, 4, "一本道", [(0, 0), (67, 0), (67, 67), (0, 67)])
    path = [(0, 0)]
    for y in range(68):
        xs = range(1, 68) if y % 2 == 0 else range(67, 0, -1)
        path += [(x, y) for x in xs]
    path += [(0, y) for y in range(67, 0, -1)]
    for a, b in zip(path, path[1:] + path[:1]):
        st.step(a, b, one_way=True)
    for i, p in enumerate(path):
        if i % 97 == 50:
            st.set(p, ms.EVENT)
        elif i % 89 == 40:
            st.set(p, ms.REST)
        elif i % 211 == 100:
            st.warp(p, path[(i + 700) % len(path)])
    ms.fill(st, path, ms.Dice(7), [ms.PLUS] * 4)
    return st


def lattice():
    """Four seats on 9 x 9: two-way roads every other row and column, a fork at every crossing."""
    st = ms.Stage(9, 9, 4, "格子", [(0, 0), (8, 0), (8, 8), (0, 8)])
    for k in range(0, 9, 2):
        st.road((0, k), (8, k))
        st.road((k, 0), (k, 8))
    st.set((4, 4), ms.EVENT)
    st.set((2, 6), ms.EVENT)
    st.set((6, 2), ms.REST)
    st.warp((0, 4), (8, 4))
    squares = sorted(st.squares, key=lambda p: (p[1], p[0]))
    for p in squares:  # fill leaves forks alone: own the crossings too
        if st.squares[p].kind == ms.PATH and (p[0] + p[1]) % 3 == 0:
            st.money(p, (p[0] + 2 * p[1]) % 4, (p[0] // 2) % 2)
    ms.fill(st, squares, ms.Dice(11), [ms.PLUS] * 4, money=0.6)
    return st


def branches():
    """Two seats on 12 x 8: a one-way loop with two-way spurs that split and join again."""
    st = ms.Stage(12, 8, 2, "分かれ道", [(1, 1), (10, 6)])
    st.ring(1, 1, 10, 6, one_way=True)
    st.road((4, 1), (4, 6))
    st.road((7, 1), (7, 6))
    st.road((4, 3), (7, 3))
    st.road((1, 4), (4, 4))
    st.set((5, 3), ms.EVENT)
    st.set((10, 3), ms.REST)
    st.warp((7, 5), (2, 1))
    ms.fill(st, sorted(st.squares, key=lambda p: (p[1], p[0])), ms.Dice(5), [ms.PLUS] * 2, money=0.7)
    return st


def means(out):
    return [line.split()[:3] for line in out.splitlines() if line.startswith("ﾌﾟﾚｲﾔｰ")]


def run(cmd):
    """Wall and CPU (user + system) seconds of one run, and the means it printed."""
    start = time.perf_counter()
    child = subprocess.Popen(cmd, stdout=subprocess.PIPE, text=True)
    out = child.stdout.read()
    _, status, usage = os.wait4(child.pid, 0)
    wall = time.perf_counter() - start
    if status != 0:
        sys.exit("%s failed" % " ".join(cmd))
    return wall, usage.ru_utime + usage.ru_stime, means(out)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("build")
    parser.add_argument("--runs", type=int, default=11)
    parser.add_argument("--games", type=int, default=10000)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--only", help="time only the stage whose file name holds this")
    args = parser.parse_args()
    tool = os.path.join(args.build, "tools", "tallowin-tool")
    floor = os.path.join(args.build, "bench", "plain_games")

    with tempfile.TemporaryDirectory() as folder:
        stages = [os.path.join(ROOT, "stages", n) for n in sorted(os.listdir(os.path.join(ROOT, "stages")))]
        for name, make in (("single68.TWS", single_track), ("lattice.TWS", lattice), ("branches.TWS", branches)):
            st = make()
            problems, _ = ms.check(st)
            assert not problems, (name, problems)
            stages.append(os.path.join(folder, name))
            with open(stages[-1], "wb") as f:
                f.write(st.encode())
        print("%-16s %21s %21s %17s" % ("", "plain loop", "simulate", "simulate / plain"))
        print("%-16s %10s %10s %10s %10s %8s %8s" % ("stage", "wall", "cpu", "wall", "cpu", "wall", "cpu"))
        for path in stages:
            if args.only and args.only not in os.path.basename(path):
                continue
            games, seed = str(args.games), str(args.seed)
            sim_cmd = [tool, "simulate", path, "--games", games, "--seed", seed, "--jobs", "1"]
            floor_cmd = [floor, path, games, seed]
            plain, played = [], []
            for _ in range(args.runs):
                *t0, m0 = run(floor_cmd)
                *t1, m1 = run(sim_cmd)
                if m0 != m1:
                    sys.exit("%s: the plain loop played other games than simulate:\n%s\n%s" % (path, m0, m1))
                plain.append(t0)
                played.append(t1)
            p = [statistics.median(t[k] for t in plain) for k in (0, 1)]
            s = [statistics.median(t[k] for t in played) for k in (0, 1)]
            print("%-16s %7.1f ms %7.1f ms %7.1f ms %7.1f ms %7.2f× %7.2f×" % (
                os.path.basename(path), p[0] * 1e3, p[1] * 1e3, s[0] * 1e3, s[1] * 1e3, s[0] / p[0], s[1] / p[1]),
                flush=True)


if __name__ == "__main__":
    main()
