#!/usr/bin/env python3
"""Runs each app benchmark in a process of its own, several times, and prints the medians.

One process per benchmark keeps the resident memory of one run from showing in the next.
usage: figures.py BUILD_DIR [RUNS] [--json OUT]
"""
import json
import os
import shutil
import statistics
import subprocess
import sys

CASES = [
    ("BM_ProcessStartToMenu", ["first_frame_ms", "menu_frame_ms", "rss_MB"]),
    ("BM_MenuFrame/sdl:0", ["cpu_us", "rss_MB"]),
    ("BM_MenuFrame/sdl:1", ["cpu_us", "rss_MB"]),
    ("BM_MovingCardsFrame/sdl:0", ["cpu_us", "rss_MB"]),
    ("BM_MovingCardsFrame/sdl:1", ["cpu_us", "rss_MB"]),
]


# The same frames drawn by SDL's OpenGL renderer on Mesa's software OpenGL in a virtual display
# (needs Xvfb): the processor time of all of Mesa's threads counts.
GL_CASES = [
    ("BM_MenuFrame/sdl:1", ["cpu_us"]),
    ("BM_MovingCardsFrame/sdl:1", ["cpu_us"]),
]


# The figures the frame loop is held to: (figure, most allowed, what it is). The OpenGL limit
# is half of that frame's 86 ms when frames without a GPU were first measured.
TARGETS = [
    ("BM_MenuFrame/sdl:1 cpu_us", 3000.0, "menu frame, software renderer (us)"),
    ("BM_MovingCardsFrame/sdl:1 cpu_us", 16700.0, "104 moving cards, software renderer (us)"),
    ("BM_MovingCardsFrame/sdl:1 GL cpu_us", 43000.0, "104 moving cards, Mesa OpenGL, all threads (us)"),
    ("idle opengl menu game %", 2.0, "idle menu, Mesa OpenGL (% of a core)"),
    ("idle opengl klondike game %", 2.0, "idle Klondike board, Mesa OpenGL (% of a core)"),
    ("idle software menu game %", 2.0, "idle menu, software renderer (% of a core)"),
    ("idle software klondike game %", 2.0, "idle Klondike board, software renderer (% of a core)"),
]


def print_targets(figures):
    """One line per target: the median measured against the most allowed."""
    print("targets:", flush=True)
    for key, limit, label in TARGETS:
        if key not in figures:
            print(f"  {label:52} not measured", flush=True)
            continue
        median = figures[key]["median"]
        verdict = "met" if median <= limit else "over"
        print(f"  {label:52} {median:10.2f} of at most {limit:g}: {verdict}", flush=True)


def run_once(binary, name, env=None):
    out = subprocess.run([binary, f"--benchmark_filter=^{name}(/|$)", "--benchmark_format=json"],
                         capture_output=True, text=True, check=True, env=env).stdout
    result = json.loads(out)["benchmarks"][0]
    scale = {"ns": 1e-3, "us": 1.0, "ms": 1e3}[result["time_unit"]]
    result["cpu_us"] = result["cpu_time"] * scale
    return result


def split_json_option(args):
    """Takes `--json OUT` out of the arguments; returns the arguments left and OUT (or None)."""
    args = list(args)
    if "--json" not in args:
        return args, None
    at = args.index("--json")
    out_path = args[at + 1]
    del args[at:at + 2]
    return args, out_path


def summarise(figures, name, keys, samples, note):
    """Adds each key's median, min and max over the samples to figures and prints them."""
    for key in keys:
        values = [s[key] for s in samples]
        figures[f"{name} {key}"] = {"median": statistics.median(values), "min": min(values), "max": max(values)}
        print(f"{name:32} {key:22} median {statistics.median(values):10.2f}  "
              f"(min {min(values):.2f}, max {max(values):.2f}, {note})", flush=True)


def write_json(figures, out_path):
    if out_path:
        with open(out_path, "w") as f:
            json.dump(figures, f, indent=1)


def main():
    args, out_path = split_json_option(sys.argv[1:])
    build = args[0]
    runs = int(args[1]) if len(args) > 1 else 5
    binary = f"{build}/bench/app/bench_app"
    figures = {}
    for name, keys in CASES:
        summarise(figures, name, keys, [run_once(binary, name) for _ in range(runs)], f"{runs} runs")
    import idle_cost  # a virtual display: needs Xvfb
    if shutil.which("Xvfb"):
        with idle_cost.VirtualDisplay(720, 1280) as display:  # the benchmarks' window
            env = dict(os.environ, DISPLAY=display.name, SDL_VIDEODRIVER="x11", SDL_RENDER_DRIVER="opengl")
            for name, keys in GL_CASES:
                summarise(figures, f"{name} GL", keys, [run_once(binary, name, env) for _ in range(runs)],
                          f"{runs} runs")
    # The game itself left alone on the menu and on a Klondike deal.
    idle_cost.report(figures, build, idle_cost.SECONDS, max(1, runs // 2))
    print_targets(figures)
    write_json(figures, out_path)


if __name__ == "__main__":
    main()
