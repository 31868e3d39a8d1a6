#!/usr/bin/env python3
"""Writes the sample stages in stages/ and checks every stage there.

    python3 scripts/make_stages.py [--check] [--tool build/tools/tallowin-tool]

The files come out in the game's own layout (Shift-JIS, CR LF, one line per square), so opening a
stage and saving it unchanged gives the same bytes. With --tool, each made stage is also read by
`tallowin-tool check`, wrapped into a save file that `tallowin-tool resave` must give back byte
for byte, and played by `tallowin-tool simulate`.

The check walks every (square, came-from square) state a game can reach from the seats' start
squares, and fails when one of them offers no step: a piece standing there could not move on.
"""

import argparse
import os
import subprocess
import sys
import tempfile

GROUND, PATH, WARP, REST, EVENT, BLANK = 0, 5, 6, 7, 8, 9
PLUS, MINUS = 0, 1
SLOTS = 10
ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
STAGES = os.path.join(ROOT, "stages")


class Square:
    def __init__(self):
        self.kind = PATH
        self.sign = PLUS
        self.amount = 0
        self.exits = []
        self.warp = None  # target of a working warp


class Stage:
    def __init__(self, width, height, seats, title, starts):
        self.width, self.height, self.seats, self.title = width, height, seats, title
        self.starts = starts + [(0, 0)] * (4 - len(starts))
        self.squares = {}

    def square(self, p):
        assert 0 <= p[0] < self.width and 0 <= p[1] < self.height, p
        return self.squares.setdefault(p, Square())

    def step(self, a, b, one_way=False):
        """Lets a piece step from a to b, and back unless one_way."""
        for here, there in ((a, b),) if one_way else ((a, b), (b, a)):
            exits = self.square(here).exits
            if there not in exits:
                exits.append(there)
                assert len(exits) <= SLOTS, here

    def road(self, *points, one_way=False):
        """Squares along straight runs from point to point, each stepping to the next."""
        for (x0, y0), (x1, y1) in zip(points, points[1:]):
            assert x0 == x1 or y0 == y1, (x0, y0, x1, y1)
            dx, dy = (x1 > x0) - (x1 < x0), (y1 > y0) - (y1 < y0)
            p = (x0, y0)
            while p != (x1, y1):
                q = (p[0] + dx, p[1] + dy)
                self.step(p, q, one_way)
                p = q

    def stairs(self, a, b, one_way=False):
        """A diagonal road from a to b: one step across, one step down, and so on."""
        dx, dy = (b[0] > a[0]) - (b[0] < a[0]), (b[1] > a[1]) - (b[1] < a[1])
        p, across = a, True
        while p != b:
            q = (p[0] + dx, p[1]) if (across and p[0] != b[0]) or p[1] == b[1] else (p[0], p[1] + dy)
            self.step(p, q, one_way)
            p, across = q, not across

    def ring(self, left, top, right, bottom, one_way=False):
        """A rectangle of road; one way goes clockwise."""
        self.road((left, top), (right, top), (right, bottom), (left, bottom), (left, top), one_way=one_way)

    def set(self, p, kind, sign=PLUS, amount=0):
        s = self.square(p)
        s.kind, s.sign, s.amount = kind, sign, amount

    def money(self, p, seat, sign, amount=0):
        self.set(p, seat + 1, sign, amount)

    def warp(self, p, target):
        self.set(p, WARP)
        self.square(p).warp = target

    def encode(self):
        """The stage file's bytes, laid out as the game writes a stage."""
        head = [str(self.width), str(self.height), str(self.seats), '"%s"' % self.title]
        head += [str(v) for p in self.starts for v in p]
        lines = [",".join(head), ",".join(["0"] * 8)]
        for y in range(self.height):
            for x in range(self.width):
                s = self.squares.get((x, y))
                if s is None:
                    lines.append(",".join(["0"] * 45))
                    continue
                values = [s.kind, s.sign, s.amount, len(s.exits), 1 if s.warp else 0]
                for k in range(SLOTS):
                    exit = s.exits[k] if k < len(s.exits) else (0, 0)
                    target = s.warp if k == 0 and s.warp else (0, 0)
                    values += [exit[0], exit[1], target[0], target[1]]
                lines.append(",".join(str(v) for v in values))
        return ("\r\n".join(lines) + "\r\n").encode("cp932")


def read_stage(data):
    """A stage from a file in the game's layout (values by commas and CR LF, quoted title)."""
    values, text = [], data.decode("cp932")
    for line in text.split("\r\n"):
        while line:
            if line.startswith('"'):
                end = line.index('"', 1)
                values.append(line[1:end])
                line = line[end + 1:].lstrip(",")
            else:
                value, _, line = line.partition(",")
                values.append(int(value))
    width, height, seats, title = values[:4]
    starts = [(values[4 + 2 * i], values[5 + 2 * i]) for i in range(4)]
    stage = Stage(width, height, seats, title, starts)
    at = 20
    for y in range(height):
        for x in range(width):
            v = values[at:at + 45]
            at += 45
            if v[0] == GROUND and v[3] == 0:
                continue
            s = stage.square((x, y))
            s.kind, s.sign, s.amount = v[0], v[1], v[2]
            s.exits = [(v[5 + 4 * k], v[6 + 4 * k]) for k in range(v[3])]
            s.warp = (v[7], v[8]) if v[4] == 1 else None
    return stage


def check(stage):
    """Problems of a stage as text lines: stranding states first, then squares no walk reaches."""
    problems = []
    start = [(stage.starts[i], (0, 0)) for i in range(stage.seats)]  # a new game's prevPos is (0, 0)
    seen, todo = set(start), list(start)
    while todo:
        here, came_from = todo.pop()
        s = stage.squares.get(here, Square())
        steps = [e for e in s.exits if e != came_from]
        if not steps:
            problems.append("no step from %s when coming from %s" % (here, came_from))
        nexts = [(e, here) for e in steps]
        # A walk may end on any square it reaches (the die gives 1..6), and a warp then flies.
        if s.kind == WARP and s.warp and (here, came_from) not in start:
            nexts.append((s.warp, here))
        for n in nexts:
            if n not in seen:
                seen.add(n)
                todo.append(n)
    reached = {p for p, _ in seen}
    for p, s in sorted(stage.squares.items(), key=lambda i: (i[0][1], i[0][0])):
        if s.kind != GROUND and p not in reached:
            problems.append("square %s is never reached" % (p,))
    return problems, len(reached)


class Dice:
    """A small fixed random sequence, the same on every Python."""

    def __init__(self, seed):
        self.state = seed

    def __call__(self):
        self.state = (self.state * 6364136223846793005 + 1442695040888963407) % (1 << 64)
        return (self.state >> 11) / float(1 << 53)


def fill(stage, squares, dice, signs, owner=None, money=0.45, blank=0.05):
    """Kinds for plain road squares: money squares (mostly owner's, when given), some blanks.
    Each seat's squares take plus and minus in turn (signs holds each seat's next), so that no
    seat owns more of one than of the other."""
    for p in squares:
        s = stage.squares[p]
        if s.kind != PATH or s.amount or len(s.exits) > 2:
            continue  # special squares and forks stay as they are
        r = dice()
        if r < money:
            seat = owner if owner is not None and dice() < 0.7 else int(dice() * stage.seats)
            stage.money(p, seat, signs[seat])
            signs[seat] = MINUS if signs[seat] == PLUS else PLUS
        elif r < money + blank:
            stage.set(p, BLANK)


def duo():
    """Two seats on a loop cut by a bridge."""
    st = Stage(10, 8, 2, "ふたりの散歩道", [(1, 1), (8, 6)])
    st.ring(1, 1, 8, 6)
    st.road((4, 1), (4, 6))
    kinds = {
        (2, 1): (1, PLUS), (3, 1): (2, MINUS), (5, 1): (2, PLUS), (7, 1): (1, MINUS),
        (8, 2): (2, PLUS), (8, 4): (1, PLUS), (8, 5): (2, MINUS),
        (7, 6): (2, PLUS), (6, 6): (1, MINUS), (5, 6): (1, PLUS), (2, 6): (2, MINUS),
        (1, 5): (2, PLUS), (1, 3): (1, PLUS), (1, 2): (2, MINUS),
        (4, 2): (1, MINUS), (4, 5): (1, MINUS),
    }
    for p, (owner, sign) in kinds.items():
        st.money(p, owner - 1, sign)
    st.set((6, 1), REST)
    st.set((3, 6), REST)
    st.set((4, 3), EVENT)
    st.set((8, 3), BLANK)
    st.warp((1, 4), (7, 1))
    st.warp((4, 4), (8, 4))
    return st


def crossroads():
    """Four seats: an outer loop, a crossing through the middle, and a one-way inner loop."""
    st = Stage(15, 15, 4, "四つ辻", [(1, 1), (13, 1), (13, 13), (1, 13)])
    st.ring(1, 1, 13, 13)
    st.road((7, 1), (7, 13))
    st.road((1, 7), (13, 7))
    st.ring(4, 4, 10, 10, one_way=True)
    st.set((7, 7), EVENT)
    st.set((10, 1), REST)
    st.set((4, 13), REST)
    st.set((4, 7), EVENT)
    st.warp((1, 4), (13, 10))
    st.warp((13, 4), (1, 10))
    st.warp((10, 10), (7, 2))
    # each seat owns the side it starts on, and two squares of the inner loop
    sides = [
        [(2, 1), (3, 1), (5, 1), (6, 1)],
        [(13, 2), (13, 3), (13, 5), (13, 6)],
        [(12, 13), (11, 13), (9, 13), (8, 13)],
        [(1, 12), (1, 11), (1, 9), (1, 8)],
    ]
    for seat, side in enumerate(sides):
        for i, p in enumerate(side):
            st.money(p, seat, PLUS if i % 2 == 0 else MINUS)
    rest_of_ring = [(8, 1), (9, 1), (11, 1), (12, 1), (13, 8), (13, 9), (13, 11), (13, 12),
                    (6, 13), (5, 13), (3, 13), (2, 13), (1, 6), (1, 5), (1, 3), (1, 2)]
    for i, p in enumerate(rest_of_ring):
        st.money(p, (i // 4 + 1) % 4, MINUS if i % 2 == 0 else PLUS)
    inner = [(5, 4), (6, 4), (8, 4), (9, 4), (10, 5), (10, 6), (10, 8), (10, 9),
             (9, 10), (8, 10), (6, 10), (5, 10), (4, 9), (4, 8), (4, 6), (4, 5)]
    for i, p in enumerate(inner):
        st.money(p, i // 4, PLUS if i % 4 < 2 else MINUS, 300 if i % 4 == 1 else 0)
    for p in [(4, 4), (4, 1), (10, 13)]:
        st.set(p, BLANK)
    arms = [(7, 2), (7, 3), (7, 5), (7, 6), (7, 8), (7, 9), (7, 11), (7, 12),
            (2, 7), (3, 7), (5, 7), (6, 7), (8, 7), (9, 7), (11, 7), (12, 7)]
    for i, p in enumerate(arms):
        if i % 2:
            st.money(p, (i // 2) % 4, PLUS if i < 8 else MINUS)
    return st


def grand():
    """Four seats on 68 x 68: an outer and an inner loop, four home districts, a central plaza,
    winding roads, one-way stairs down to the inner loop and aeroplanes between far corners."""
    st = Stage(68, 68, 4, "ｸﾞﾗﾝﾄﾞﾂｱｰ 大陸一周", [(11, 7), (56, 7), (56, 60), (11, 60)])
    dice = Dice(2026)
    mirror = [lambda p: p, lambda p: (67 - p[0], p[1]), lambda p: (67 - p[0], 67 - p[1]),
              lambda p: (p[0], 67 - p[1])]
    st.ring(2, 2, 65, 65)
    st.ring(20, 20, 47, 47)
    st.road((33, 2), (33, 65))
    st.road((2, 33), (65, 33))
    st.ring(30, 30, 36, 36)
    districts = []
    for m in mirror:
        before = set(st.squares)
        # the home loop and its two roads out to the outer loop, seat 0's in the top left
        corners = [m((7, 7)), m((15, 7)), m((15, 15)), m((7, 15))]
        st.road(*corners, corners[0])
        st.road(m((11, 7)), m((11, 2)))
        st.road(m((7, 11)), m((2, 11)))
        st.stairs(m((15, 15)), m((20, 20)), one_way=True)
        districts.append(sorted(set(st.squares) - before))
    # winding roads through the open country: two-way from the top and bottom, one-way in from the sides
    bends = [(24, 2), (24, 5), (30, 5), (30, 8), (24, 8), (24, 11), (30, 11), (30, 14), (24, 14), (24, 20)]
    for m in mirror:
        st.road(*[m(p) for p in bends])
        st.road(*[m((y, x)) for x, y in bends], one_way=True)
    # aeroplanes: each home loop flies to the one across the board
    for q, m in enumerate(mirror):
        across = mirror[(q + 2) % 4]
        st.warp(m((7, 9)), across((13, 15)))
        st.set(m((9, 15)), REST)
        st.set(m((15, 11)), EVENT)
    st.warp((33, 31), (33, 2))
    st.warp((33, 35), (33, 65))
    st.warp((31, 33), (2, 33))
    st.warp((35, 33), (65, 33))
    st.set((33, 33), EVENT)
    for p in [(26, 20), (41, 47), (20, 41), (47, 26)]:
        st.set(p, REST)
    for p in [(2, 20), (65, 47), (47, 2), (20, 65), (26, 47), (41, 20)]:
        st.set(p, EVENT)
    for seat, p in enumerate([(30, 31), (36, 35), (35, 30), (31, 36)]):
        st.money(p, seat, MINUS, 1000)  # the plaza's dear squares
    signs = [PLUS] * 4
    for seat, squares in enumerate(districts):
        fill(st, squares, dice, signs, owner=seat, money=0.6)
    rest = sorted(set(st.squares) - {p for d in districts for p in d}, key=lambda p: (p[1], p[0]))
    fill(st, rest, dice, signs)
    return st


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--check", action="store_true",
                        help="write nothing; fail when a stage in stages/ differs from what this script makes")
    parser.add_argument("--tool", help="tallowin-tool to read, round-trip and play the made stages with")
    args = parser.parse_args()

    made = {"duo.TWS": duo(), "crossroads.TWS": crossroads(), "grand.TWS": grand()}
    if not args.check:
        for name, stage in made.items():
            with open(os.path.join(STAGES, name), "wb") as f:
                f.write(stage.encode())

    bad = False
    for name in sorted(os.listdir(STAGES)):
        if not name.upper().endswith(".TWS"):
            continue
        path = os.path.join(STAGES, name)
        with open(path, "rb") as f:
            data = f.read()
        stage = read_stage(data)
        problems, reached = check(stage)
        if name in made and made[name].encode() != data:
            problems.append("differs from what make_stages.py makes")
        print("%s: %s (%d squares reached)" % (name, "bad" if problems else "no stranding", reached))
        for p in problems:
            print("  " + p)
        bad |= bool(problems)
        if args.tool and name in made:
            bad |= not tool_checks(args.tool, path, data, stage.seats)
    return 1 if bad else 0


def tool_checks(tool, path, data, seats):
    """tallowin-tool check passes, a save made of the stage resaves to the same bytes, and
    simulated games run to their end."""
    if subprocess.run([tool, "check", path]).returncode != 0:
        return False
    game = ["1,0,1,25,10,%d,500,10" % seats]
    game += ['"ﾌﾟﾚｲﾔｰ %d",1,0,0,0,0,0' % (i + 1) for i in range(4)]
    game += ['0,-1,1,1,"Tallowin  <>"']
    save = data + ("\r\n".join(game) + "\r\n").encode("cp932")
    with tempfile.TemporaryDirectory() as folder:
        src, out = os.path.join(folder, "in.TWV"), os.path.join(folder, "out.TWV")
        with open(src, "wb") as f:
            f.write(save)
        same = subprocess.run([tool, "resave", src, out]).returncode == 0
        if same:
            with open(out, "rb") as f:
                same = f.read() == save
    print("  resave %s" % ("gives the same bytes" if same else "CHANGES THE BYTES"))
    played = subprocess.run([tool, "simulate", path, "--games", "20", "--seed", "1"],
                            stdout=subprocess.DEVNULL).returncode == 0
    print("  simulate %s" % ("ran 20 games" if played else "FAILED"))
    return same and played


if __name__ == "__main__":
    sys.exit(main())
