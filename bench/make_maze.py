#!/usr/bin/env python3
"""Writes a dense maze stage for the planner's figures: every square of a 68×68 board is on it.

    python3 bench/make_maze.py OUT.TWS [--seed N] [--size N]

A maze carved through the whole grid, then opened up into loops: corridors both ways between
neighbours, diagonal shortcuts at crossings and long jumps from hub squares, so that a square has
from one to ten exits and most walks meet a fork at every few steps. The squares are owned ones
of both signs (some with an amount already), paths, rests, warps with one target, events and a
few blank squares, in the shares the sample stages have. The same seed writes the same bytes.
"""

import argparse
import random

SLOTS = 10


def make(size, seed):
    rnd = random.Random(seed)
    n = size * size
    exits = [[] for _ in range(n)]

    def link(a, b):
        if a != b and b not in exits[a] and len(exits[a]) < SLOTS:
            exits[a].append(b)

    def both(a, b):
        if len(exits[a]) < SLOTS and len(exits[b]) < SLOTS:
            link(a, b)
            link(b, a)

    # A spanning maze by a depth-first walk, so every square is reached.
    seen = [False] * n
    stack = [0]
    seen[0] = True
    while stack:
        q = stack[-1]
        x, y = q % size, q // size
        near = [(x + dx, y + dy) for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))]
        near = [p for p in near if 0 <= p[0] < size and 0 <= p[1] < size and not seen[p[1] * size + p[0]]]
        if not near:
            stack.pop()
            continue
        nx, ny = rnd.choice(near)
        t = ny * size + nx
        seen[t] = True
        both(q, t)
        stack.append(t)
    # Loops: walls knocked through, then diagonals and jumps.
    for q in range(n):
        x, y = q % size, q // size
        if x + 1 < size and rnd.random() < 0.35:
            both(q, q + 1)
        if y + 1 < size and rnd.random() < 0.35:
            both(q, q + size)
        if x + 1 < size and y + 1 < size and rnd.random() < 0.15:
            both(q, q + size + 1)
        if x > 0 and y + 1 < size and rnd.random() < 0.10:
            both(q, q + size - 1)
    for q in rnd.sample(range(n), n // 12):  # hubs: long one-way jumps up to the ten slots
        for _ in range(rnd.randint(2, 6)):
            link(q, rnd.randrange(n))
    # A few one-way squares: a corridor left only forwards.
    for q in rnd.sample(range(n), n // 40):
        if len(exits[q]) > 2:
            exits[q].pop(rnd.randrange(len(exits[q])))

    squares = []
    for q in range(n):
        r = rnd.random()
        kind = (1 + rnd.randrange(4) if r < 0.48 else 5 if r < 0.84 else 9 if r < 0.88 else 6 if r < 0.92
                else 7 if r < 0.96 else 8)
        sign = rnd.randrange(2) if 1 <= kind <= 4 else 0
        amount = 10 * rnd.randint(1, 50) if 1 <= kind <= 4 and rnd.random() < 0.3 else 0
        warp = rnd.randrange(n) if kind == 6 else None
        squares.append((kind, sign, amount, warp))
    return exits, squares


def write(path, size, exits, squares):
    starts = [(1, 1), (size - 2, 1), (1, size - 2), (size - 2, size - 2)]
    lines = ['%d,%d,4,"%s",%s' % (size, size, "迷路 %d" % size, ",".join("%d,%d" % p for p in starts)),
             "0,0,0,0,0,0,0,0"]
    for q, (kind, sign, amount, warp) in enumerate(squares):
        values = [kind, sign, amount, len(exits[q]), 1 if warp is not None else 0]
        for k in range(SLOTS):
            ex = exits[q][k] if k < len(exits[q]) else None
            values += [ex % size, ex // size] if ex is not None else [0, 0]
            values += [warp % size, warp // size] if k == 0 and warp is not None else [0, 0]
        lines.append(",".join(map(str, values)))
    with open(path, "wb") as f:
        f.write(("\r\n".join(lines) + "\r\n").encode("cp932"))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("out")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--size", type=int, default=68)
    args = parser.parse_args()
    exits, squares = make(args.size, args.seed)
    write(args.out, args.size, exits, squares)


if __name__ == "__main__":
    main()
