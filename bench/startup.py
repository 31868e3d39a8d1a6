#!/usr/bin/env python3
"""Start-up and memory of the game against a minimal Qt window, measured side by side.

Runs the two programs alternately, RUNS times each, on the X display in $DISPLAY. Each run is
timed from just before its start to its first window showing on screen (the program writes the
clock then: ui/startup_probe.h); peak memory is the run's maximum resident set size. Prints the
medians and their ratio.

  bench/startup.py BUILD [RUNS] [--linger MS] [--editor] [--text] [--cores LIST] [-- ARGS...]

BUILD is a build folder configured with -DTALLOWIN_BENCH=ON (build-rel, say). --linger keeps
each program running MS milliseconds after its first window shows, for the memory figure of a
game under way. --editor runs the stage editor in place of the game (ARGS are then its own).
--text runs by turns with them the minimal window with one line of text, measured before it
shows: the floor of any window that writes something. --cores LIST (2,3, say) runs everything
on those cores: on a shared machine, pick idle ones.
"""
import os, statistics, subprocess, sys, tempfile, time


def run(cmd, cwd, linger):
    with tempfile.NamedTemporaryFile(delete=False) as f:
        probe = f.name
    env = dict(os.environ, TALLOWIN_STARTUP_PROBE=probe, TALLOWIN_STARTUP_LINGER=str(linger))
    start = time.clock_gettime_ns(time.CLOCK_MONOTONIC)
    p = subprocess.Popen(cmd, cwd=cwd, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(p.pid, 0)
    with open(probe) as f:
        text = f.read().strip()
    os.unlink(probe)
    if not text:
        sys.exit(f"{cmd[0]}: no window showed (status {status})")
    return (int(text) - start) / 1e6, usage.ru_maxrss / 1024


def main():
    args = sys.argv[1:]
    game_args = []
    if "--" in args:
        game_args = args[args.index("--") + 1:]
        args = args[:args.index("--")]
    linger = 0
    if "--linger" in args:
        i = args.index("--linger")
        linger = int(args[i + 1])
        del args[i:i + 2]
    if "--cores" in args:
        i = args.index("--cores")
        os.sched_setaffinity(0, [int(c) for c in args[i + 1].split(",")])
        del args[i:i + 2]
    editor = "--editor" in args
    if editor:
        args.remove("--editor")
    text = "--text" in args
    if text:
        args.remove("--text")
    measured = "editor" if editor else "game"
    build = os.path.abspath(args[0])
    runs = int(args[1]) if len(args) > 1 else 21
    programs = {
        "minimal": ([os.path.join(build, "bench/minimal_window")], build),
        **({"text": ([os.path.join(build, "bench/minimal_window"), "--text"], build)} if text else {}),
        measured: ([os.path.join(build, "editor/tallowin-editor" if editor else "app/tallowin")] + game_args,
                   os.path.join(build, "editor" if editor else "app")),
    }
    times = {k: [] for k in programs}
    memory = {k: [] for k in programs}
    for _ in range(runs):
        for name, (cmd, cwd) in programs.items():
            ms, mib = run(cmd, cwd, linger)
            times[name].append(ms)
            memory[name].append(mib)
    for name in programs:
        print(f"{name:8} first window {statistics.median(times[name]):7.1f} ms   "
              f"peak memory {statistics.median(memory[name]):6.1f} MiB   ({runs} runs)")
    for name in programs:
        if name != "minimal":
            print(f"{name:8} ratio   {statistics.median(times[name]) / statistics.median(times['minimal']):.2f}x   "
                  f"peak memory {statistics.median(memory[name]) / statistics.median(memory['minimal']):.2f}x")
    if text:
        print(f"{measured:8} over the window with text {statistics.median(times[measured]) / statistics.median(times['text']):.2f}x")


main()
