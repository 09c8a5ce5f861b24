#!/usr/bin/env python3
"""Starts the real game in a virtual X display and measures what it costs while nobody touches it.

For each renderer (Mesa's OpenGL, SDL's software renderer) the game is started on its own Xvfb
display in a 540 x 960 window, left alone on the menu, then sent one click on Klondike's play
button and then on the new-deal popup's draw-one button (through the XTEST extension) and left
alone on the dealt board, whose clock ticks every second. For each screen it prints the game's processor time over the measured seconds as a share
of one core, the X server's share, and how many seconds it took to settle. The clicks' places are
read from the automation interface's dump of the menu at the same size.

usage: idle_cost.py BUILD_DIR [SECONDS] [RUNS] [--json OUT]
Needs Xvfb (Debian package xvfb) and libXtst (libxtst6).
"""
import ctypes
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

import figures as figures_module

WIDTH, HEIGHT = 540, 960
PLAY_BUTTON = "Canvas/Games/Portrait/Klondike/Play"
DEAL_BUTTON = "MainCanvas/Solitaire/OutOfMove/Window/Panel/Draw1"  # the new-deal popup of a first game
RENDERERS = {"opengl": "opengl", "software": "software"}
TICKS = os.sysconf("SC_CLK_TCK")
SECONDS = 10.0  # measured per screen


def cpu_seconds(pid):
    """User plus system time of the whole process (all its threads), in seconds."""
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICKS


def share_over(pids, seconds):
    before = [cpu_seconds(p) for p in pids]
    start = time.monotonic()
    time.sleep(seconds)
    elapsed = time.monotonic() - start
    return [(cpu_seconds(p) - b) / elapsed * 100.0 for p, b in zip(pids, before)]


def settle(pid, limit=20.0, quiet=5.0):
    """Waits until one second of the game costs under `quiet` % of a core; returns the wait."""
    start = time.monotonic()
    while time.monotonic() - start < limit:
        if share_over([pid], 1.0)[0] < quiet:
            break
    return time.monotonic() - start


def button_centres(binary):
    """The play button's centre on the menu and the draw-one button's on the first Klondike
    screen, in window pixels, from the automation interface at our size."""
    writable = tempfile.mkdtemp(prefix="cardolia_idle_dump_")
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
    commands = "\n".join(json.dumps(c) for c in [
        {"cmd": "advanceUntil", "target": "menu"}, {"cmd": "advance", "seconds": 2}, {"cmd": "dump"},
        {"cmd": "tap", "object": PLAY_BUTTON}, {"cmd": "advanceUntil", "target": "play"},
        {"cmd": "advance", "seconds": 2}, {"cmd": "dump"}, {"cmd": "quit"}]) + "\n"
    try:
        out = subprocess.run([binary, "--automation", "--writable", writable, "--width", str(WIDTH),
                              "--height", str(HEIGHT)], input=commands, capture_output=True, text=True,
                             env=env, timeout=120).stdout
    finally:
        shutil.rmtree(writable, ignore_errors=True)
    centres = {}
    for line in out.splitlines():
        for o in json.loads(line).get("state", {}).get("objects", []):
            if o["path"] in (PLAY_BUTTON, DEAL_BUTTON) and o.get("visible"):
                x, y, w, h = o["rect"]
                centres[o["path"]] = (int(x + w / 2), int(y + h / 2))
    for path in (PLAY_BUTTON, DEAL_BUTTON):
        if path not in centres:
            raise SystemExit(f"idle_cost: {path} was not shown")
    return centres[PLAY_BUTTON], centres[DEAL_BUTTON]


def click(display, x, y):
    x11 = ctypes.CDLL("libX11.so.6")
    xtst = ctypes.CDLL("libXtst.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    for f in (xtst.XTestFakeMotionEvent, xtst.XTestFakeButtonEvent, x11.XFlush, x11.XCloseDisplay):
        f.argtypes = None
    dpy = x11.XOpenDisplay(display.encode())
    if not dpy:
        raise SystemExit(f"idle_cost: cannot open display {display}")
    dpy = ctypes.c_void_p(dpy)
    xtst.XTestFakeMotionEvent(dpy, -1, x, y, 0)
    x11.XFlush(dpy)
    time.sleep(0.1)
    xtst.XTestFakeButtonEvent(dpy, 1, 1, 0)
    x11.XFlush(dpy)
    time.sleep(0.05)
    xtst.XTestFakeButtonEvent(dpy, 1, 0, 0)
    x11.XFlush(dpy)
    x11.XCloseDisplay(dpy)


def free_display():
    for n in range(140, 240):
        if not os.path.exists(f"/tmp/.X11-unix/X{n}") and not os.path.exists(f"/tmp/.X{n}-lock"):
            return f":{n}"
    raise SystemExit("idle_cost: no free X display number")


class VirtualDisplay:
    """An Xvfb display (of the game window's size unless given) for the length of a with-block:
    `with VirtualDisplay() as d:` gives d.name (":141") and d.pid."""

    def __init__(self, width=WIDTH, height=HEIGHT):
        self.size = f"{width}x{height}x24"

    def __enter__(self):
        self.name = free_display()
        self.server = subprocess.Popen(["Xvfb", self.name, "-screen", "0", self.size, "-nolisten", "tcp"],
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.pid = self.server.pid
        for _ in range(50):
            if os.path.exists(f"/tmp/.X11-unix/X{self.name[1:]}"):
                break
            time.sleep(0.1)
        return self

    def __exit__(self, *exc):
        self.server.terminate()
        self.server.wait(10)


def measure(binary, renderer, seconds, buttons):
    writable = tempfile.mkdtemp(prefix="cardolia_idle_")
    game = None
    with VirtualDisplay() as display:
        try:
            env = dict(os.environ, DISPLAY=display.name, SDL_AUDIODRIVER="dummy", SDL_RENDER_DRIVER=renderer)
            game = subprocess.Popen([binary, "--writable", writable, "--width", str(WIDTH), "--height", str(HEIGHT)],
                                    env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            result = {}
            time.sleep(4.0)  # the splash's wait and the menu's opening
            result["menu settle s"] = settle(game.pid)
            result["menu game %"], result["menu X server %"] = share_over([game.pid, display.pid], seconds)
            click(display.name, *buttons[0])
            settle(game.pid)
            click(display.name, *buttons[1])
            result["after tap game %"] = share_over([game.pid], 1.0)[0]  # the deal is drawn at once
            result["klondike settle s"] = settle(game.pid)
            result["klondike game %"], result["klondike X server %"] = share_over([game.pid, display.pid], seconds)
            if game.poll() is not None:
                raise SystemExit(f"idle_cost: the game ended early ({game.returncode})")
            return result
        finally:
            if game and game.poll() is None:
                game.terminate()
                game.wait(10)
            shutil.rmtree(writable, ignore_errors=True)


def report(figures, build, seconds, runs):
    """Measures each renderer `runs` times and adds the medians to figures (see figures.py)."""
    binary = f"{build}/app/cardolia"
    if not shutil.which("Xvfb"):
        print("idle cost: not measured, Xvfb is not installed (apt-get install xvfb)", flush=True)
        return
    buttons = button_centres(binary)
    for name, driver in RENDERERS.items():
        samples = [measure(binary, driver, seconds, buttons) for _ in range(runs)]
        figures_module.summarise(figures, f"idle {name}", list(samples[0]), samples,
                                 f"{runs} runs of {seconds:g} s")


def main():
    args, out_path = figures_module.split_json_option(sys.argv[1:])
    seconds = float(args[1]) if len(args) > 1 else SECONDS
    runs = int(args[2]) if len(args) > 2 else 1
    figures = {}
    report(figures, args[0], seconds, runs)
    figures_module.write_json(figures, out_path)


if __name__ == "__main__":
    main()
