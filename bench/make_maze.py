#!/usr/bin/env python3
"""Writes a dense maze stage for the planner's figures: every square of a 68×68 board is on it.

    python3 bench/make_maze.py OUT.TWS [--seed N] [--sparse] [--check TOOL]

A maze carved through the whole grid, then opened up into loops: two-way steps between
neighbours, diagonal shortcuts and one-way jumps from hub squares, so that a square has from one
to ten exits and a walk meets a fork at every step (about six exits a square on average, a
seventh of the squares with all ten). --sparse writes the thinner maze the planner was first
timed on: half the links and a quarter of the hubs, three or four exits a square. The squares are money squares of the four
seats, both signs, some with an amount already, roads, rests, one-target warps, events and a few
blank squares. The same seed writes the same bytes. With --check, the maze is made twice and must
come out the same, with from one to ten exits on every square, and `TOOL check` must read it.
"""

import argparse
import os
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "scripts"))
import make_stages as ms  # noqa: E402

SIZE = 68


# The shares of links knocked through towards each neighbour, and the squares per hub.
DENSE = ((0.7, 0.7, 0.5, 0.4), 3)
SPARSE = ((0.35, 0.35, 0.15, 0.10), 12)


def maze(seed, density=DENSE):
    shares, per_hub = density
    dice = ms.Dice(seed)
    pick = lambda n: int(dice() * n)  # noqa: E731
    squares = [(x, y) for y in range(SIZE) for x in range(SIZE)]
    st = ms.Stage(SIZE, SIZE, 4, "迷路 68", [(1, 1), (SIZE - 2, 1), (1, SIZE - 2), (SIZE - 2, SIZE - 2)])

    def room(p):
        return len(st.square(p).exits) < ms.SLOTS

    def both(a, b):
        if a != b and room(a) and room(b):
            st.step(a, b)

    # A spanning maze by a depth-first walk, so every square is reached.
    seen, stack = {(0, 0)}, [(0, 0)]
    while stack:
        x, y = stack[-1]
        near = [(x + dx, y + dy) for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))]
        near = [p for p in near if 0 <= p[0] < SIZE and 0 <= p[1] < SIZE and p not in seen]
        if not near:
            stack.pop()
            continue
        p = near[pick(len(near))]
        seen.add(p)
        both((x, y), p)
        stack.append(p)
    # Loops: walls knocked through, diagonals, then hubs with jumps up to their ten slots.
    for x, y in squares:
        for (dx, dy), share in zip(((1, 0), (0, 1), (1, 1), (-1, 1)), shares):
            if 0 <= x + dx < SIZE and y + dy < SIZE and dice() < share:
                both((x, y), (x + dx, y + dy))
    for _ in range(len(squares) // per_hub):
        hub = squares[pick(len(squares))]
        for _ in range(2 + pick(5)):
            to = squares[pick(len(squares))]
            if to != hub and room(hub):
                st.step(hub, to, one_way=True)
    for _ in range(len(squares) // 40):  # some squares left only forwards
        exits = st.square(squares[pick(len(squares))]).exits
        if len(exits) > 2:
            exits.pop(pick(len(exits)))

    for p in squares:
        r = dice()
        if r < 0.48:
            st.money(p, pick(4), pick(2), 10 * (1 + pick(50)) if dice() < 0.3 else 0)
        elif r < 0.84:
            st.set(p, ms.PATH)
        elif r < 0.88:
            st.set(p, ms.BLANK)
        elif r < 0.92:
            st.warp(p, squares[pick(len(squares))])
        elif r < 0.96:
            st.set(p, ms.REST)
        else:
            st.set(p, ms.EVENT)
    return st


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("out")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--sparse", action="store_true", help="the thinner maze")
    parser.add_argument("--check", metavar="TOOL", help="tallowin-tool to read the maze with")
    args = parser.parse_args()
    density = SPARSE if args.sparse else DENSE
    st = maze(args.seed, density)
    data = st.encode()
    with open(args.out, "wb") as f:
        f.write(data)
    if not args.check:
        return
    if maze(args.seed, density).encode() != data:
        sys.exit("the same seed made another maze")
    exits = sorted({len(s.exits) for s in st.squares.values()})
    if len(st.squares) != SIZE * SIZE or exits[0] < 1 or exits[-1] != ms.SLOTS:
        sys.exit("squares %d, exits %d to %d" % (len(st.squares), exits[0], exits[-1]))
    subprocess.run([args.check, "check", args.out], check=True, stdout=subprocess.DEVNULL)


if __name__ == "__main__":
    main()
