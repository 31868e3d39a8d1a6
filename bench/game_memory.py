#!/usr/bin/env python3
"""Memory of a 68x68 game under way against an empty Qt window and the wizard, side by side.

Runs three programs by turns, RUNS times each, on the X display in $DISPLAY (a window manager
must give new windows the focus: Xvfb with openbox, say):
  minimal  bench/minimal_window, one empty window;
  wizard   the game's wizard alone;
  game     `tallowin stages/grand.TWS` taken through the wizard with its defaults (Alt+N three
           times, Alt+F), then GO (Enter), measured SETTLE seconds after GO.
The figure is each run's peak resident set (the kernel's maximum RSS of the process). Prints the
medians and their ratios to the minimal window's.

  bench/game_memory.py BUILD [RUNS] [--settle S]

BUILD is a build folder configured with -DTALLOWIN_BENCH=ON (build-rel, say).
"""
import os, signal, statistics, subprocess, sys, tempfile, time

SOURCE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def shown(probe, proc, timeout=20):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        if os.path.getsize(probe) > 0:
            return
        if proc.poll() is not None:
            sys.exit(f"{proc.args[0]}: ended before its first window showed")
        time.sleep(0.05)
    sys.exit(f"{proc.args[0]}: no window showed")


def keys(*names):
    for name in names:
        subprocess.run(["xdotool", "key", name], check=True)
        time.sleep(0.4)


def run(cmd, cwd, steps):
    """Starts cmd, waits for its first window, runs steps(), ends it; its peak RSS in MiB."""
    with tempfile.NamedTemporaryFile(delete=False) as f:
        probe = f.name
    env = dict(os.environ, TALLOWIN_STARTUP_PROBE=probe, TALLOWIN_STARTUP_LINGER="600000")
    p = subprocess.Popen(cmd, cwd=cwd, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        shown(probe, p)
        steps()
    finally:
        p.send_signal(signal.SIGTERM)
        _, _, usage = os.wait4(p.pid, 0)
        os.unlink(probe)
    return usage.ru_maxrss / 1024


def main():
    args = sys.argv[1:]
    settle = 3.0
    if "--settle" in args:
        i = args.index("--settle")
        settle = float(args[i + 1])
        del args[i:i + 2]
    build = os.path.abspath(args[0])
    runs = int(args[1]) if len(args) > 1 else 11
    game = os.path.join(build, "app/tallowin")
    stage = os.path.join(SOURCE, "stages/grand.TWS")

    def go():
        keys("alt+n", "alt+n", "alt+n", "alt+f")
        time.sleep(1.0)
        keys("Return")
        time.sleep(settle)

    programs = {
        "minimal": ([os.path.join(build, "bench/minimal_window")], lambda: time.sleep(1.0)),
        "wizard": ([game], lambda: time.sleep(1.0)),
        "game": ([game, stage], go),
    }
    memory = {k: [] for k in programs}
    for _ in range(runs):
        for name, (cmd, steps) in programs.items():
            memory[name].append(run(cmd, os.path.dirname(cmd[0]), steps))
    floor = statistics.median(memory["minimal"])
    for name in programs:
        m = statistics.median(memory[name])
        print(f"{name:8} peak memory {m:6.1f} MiB   {m / floor:.2f}x   "
              f"(min {min(memory[name]):.1f}, max {max(memory[name]):.1f}, {runs} runs)")


main()
