#!/usr/bin/env python3
"""Six Dice against a bare SDL window, in one run on this machine, under Xvfb:

  1. start: launch to the first presented frame (the game's main menu), medians of interleaved runs;
  2. memory: the window's peak resident memory in the menu and on every table, against the bare window;
  3. drawing: a software-drawn frame of every scene against a bare clear-and-present, at 540 x 960
     and at 1080 x 1920 (bench_presentation);
  4. the share of a core the menu takes while its reward button wobbles;
  5. the share of a core the dice roller takes while its dice are thrown (needs xdotool);
  6. memory over a long session: a headless game's peak resident memory after 1,000, 10,000 and
     30,000 classic turns (about 4 minutes in all);
  7. entering a table: the longest wait for a presented frame in the second after a click on each
     of the menu's table buttons, on a first start and with the art kept (needs xdotool).

Usage: bench/window/ratios.py [--game build/release/sixdice] [--bench build/release/bench/bench_presentation]
                              [--runs 9] [--parts 1234567] [--renderer opengl]
On a machine without a graphics card the game draws into the window's own pixels; --renderer opengl
measures it through OpenGL instead, as it draws where there is a card (here OpenGL is software).
Needs Xvfb, gcc and the SDL2 development files (the README's packages)."""
import argparse, os, shutil, statistics, subprocess, sys, tempfile, threading, time

HERE = os.path.dirname(os.path.abspath(__file__))
SCENES = ["mainmenuscene", "playscene", "slotmachinescene", "multiplayerscene", "simulatescene"]
DRAWN = [("main menu", "BM_MenuFrameSoftwareDrawn"), ("classic table", "BM_TableFrameSoftwareDrawn"),
         ("slot machine mid-spin", "BM_SlotFrameMidSpinSoftwareDrawn"),
         ("bank table, all chips", "BM_MPFrameAllChipsSoftwareDrawn"),
         ("dice roller mid-throw", "BM_RollerFrameMidThrowSoftwareDrawn")]


def build_tools(work):
    sdl = subprocess.run(["pkg-config", "--cflags", "--libs", "sdl2"], capture_output=True, text=True, check=True)
    flags = sdl.stdout.split()
    cflags = [f for f in flags if f.startswith("-I") or f.startswith("-D")]
    subprocess.run(["gcc", "-O2", "-shared", "-fPIC", "-o", f"{work}/present_stamp.so", f"{HERE}/present_stamp.c",
                    *cflags, "-ldl"], check=True)
    subprocess.run(["gcc", "-O2", "-o", f"{work}/bare_window", f"{HERE}/bare_window.c", *flags], check=True)


def first_present_ms(command, work, env):
    """Milliseconds from just before the launch to the first present the X server has taken."""
    stamp = f"{work}/stamp.txt"
    if os.path.exists(stamp):
        os.remove(stamp)
    e = dict(env, LD_PRELOAD=f"{work}/present_stamp.so", STAMP_OUT=stamp, STAMP_EXIT_AT="1")
    t0 = time.monotonic_ns()
    subprocess.run(command, env=e, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=60)
    with open(stamp) as f:
        ns = int(f.readline().split()[2])
    return (ns - t0) / 1e6


def peak_memory_mb(command, env, settle):
    """The process's peak resident memory (VmHWM) after it has run settle seconds."""
    p = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(settle)
    try:
        with open(f"/proc/{p.pid}/status") as f:
            for line in f:
                if line.startswith("VmHWM:"):
                    return int(line.split()[1]) / 1024
    finally:
        p.kill()
        p.wait()
    return float("nan")


def long_session_mb(game_binary, work, turns):
    """A headless game's peak resident memory (VmHWM) after about that many classic turns of ten
    coins on the first face, read while it runs, the last reading kept; and the turns played, from
    the table's stored statistics (a press while a win still pays out is not a turn)."""
    data = tempfile.mkdtemp(dir=work)
    script = ["store set savedBalance int 2000000000", "load playscene", "wait 1",
              "press Canvas/FaceButtons/FaceButton0", "press Canvas/PlaceYourBet/Card/Bet10"]
    for _ in range(turns):
        script += ["press Canvas/SpinButton", "wait 4"]  # six dice, the result, the popup's course
    script += ["wait 1", "store get turnStats.playscene"]
    out = open(f"{data}/stdout.txt", "w")
    p = subprocess.Popen([game_binary, "--headless", "--data-dir", data, "--script", "-"], stdin=subprocess.PIPE,
                         stdout=out, stderr=subprocess.DEVNULL, text=True)
    feeder = threading.Thread(target=lambda: (p.stdin.write("\n".join(script) + "\n"), p.stdin.close()))
    feeder.start()
    peak = float("nan")
    while p.poll() is None:
        try:
            with open(f"/proc/{p.pid}/status") as f:
                for line in f:
                    if line.startswith("VmHWM:"):
                        peak = int(line.split()[1]) / 1024
        except OSError:
            pass
        time.sleep(0.2)
    feeder.join()
    out.close()
    played = 0
    with open(f"{data}/stdout.txt") as f:
        for line in f:  # "turnStats.playscene 1;TURNS;...", after the presses' notes
            if line.startswith("turnStats.playscene ") and ";" in line:
                played = int(line.split()[1].split(";")[1])
    return peak, played


# The menu's table buttons in the 540 x 960 window.
TABLE_BUTTONS = [("classic table", 355), ("bank table", 432), ("slot machine", 510), ("dice roller", 588)]


def entry_gap_ms(command, work, env, y):
    """The longest wait between presented frames in the second after a click on the menu's button at
    height y, counting from the last frame before the click: the table's loading and first drawing."""
    stamp = f"{work}/entry.txt"
    if os.path.exists(stamp):
        os.remove(stamp)
    p = subprocess.Popen(command, env=dict(env, LD_PRELOAD=f"{work}/present_stamp.so", STAMP_OUT=stamp),
                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        win = subprocess.run(["xdotool", "search", "--sync", "--pid", str(p.pid)], env=env, capture_output=True,
                             text=True, timeout=20).stdout.split()[0]
        time.sleep(2.5)  # the menu's fade, and its art drawn
        clicked = time.monotonic_ns()
        subprocess.run(["xdotool", "mousemove", "--window", win, "270", str(y), "click", "1"], env=env, check=True)
        time.sleep(1.5)
    finally:
        p.kill()
        p.wait()
    with open(stamp) as f:
        times = [int(line.split()[2]) for line in f if line.startswith("present")]
    before = [t for t in times if t < clicked]
    after = [t for t in times if clicked <= t < clicked + 1_000_000_000]
    if not before or not after:
        return float("nan")
    marks = [before[-1]] + after
    return max(b - a for a, b in zip(marks, marks[1:])) / 1e6


def cpu_share(command, env, warm, window, then=None):
    """The share of one core the process takes over window seconds, after warm seconds and then
    then(pid), if given (a click that starts what is measured)."""
    p = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    tick = os.sysconf("SC_CLK_TCK")

    def used():
        with open(f"/proc/{p.pid}/stat") as f:
            parts = f.read().rsplit(")", 1)[1].split()
        return (int(parts[11]) + int(parts[12])) / tick  # utime + stime
    try:
        time.sleep(warm)
        if then:
            then(p.pid)
        a, t = used(), time.monotonic()
        time.sleep(window)
        return (used() - a) / (time.monotonic() - t)
    finally:
        p.kill()
        p.wait()


def click_roll(env):
    """Presses the roller's Roll button in the game's window (540 x 960), and lets the throw begin."""
    def click(pid):
        win = subprocess.run(["xdotool", "search", "--sync", "--pid", str(pid)], env=env, capture_output=True,
                             text=True, timeout=20).stdout.split()[0]
        subprocess.run(["xdotool", "mousemove", "--window", win, "270", "902", "click", "1"], env=env, check=True)
        time.sleep(1)
    return click


def drawn_ratios(bench, size):
    env = dict(os.environ, SIXDICE_BENCH_SIZE=size)
    out = subprocess.run([bench, "--benchmark_filter=SoftwareDrawn|BareClearAndPresent", "--benchmark_repetitions=3",
                          "--benchmark_report_aggregates_only=true", "--benchmark_format=csv"],
                         env=env, capture_output=True, text=True, check=True).stdout
    medians = {}
    for line in out.splitlines():
        cells = line.split(",")
        if len(cells) > 3 and cells[0].endswith('_median"'):
            medians[cells[0].strip('"')[: -len("_median")]] = float(cells[2])  # real time
    bare = medians["BM_BareClearAndPresent"]
    return bare, {name: medians[key] / bare for name, key in DRAWN if key in medians}


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--game", default="build/release/sixdice")
    ap.add_argument("--bench", default="build/release/bench/bench_presentation")
    ap.add_argument("--runs", type=int, default=9)
    ap.add_argument("--parts", default="1234567", help="which measures to take, such as 13")
    ap.add_argument("--renderer", help="SDL_RENDER_DRIVER for the game, such as opengl (the bare window keeps SDL's choice)")
    a = ap.parse_args()
    for tool in ("Xvfb", "gcc", "pkg-config"):
        if not shutil.which(tool):
            sys.exit(f"ratios.py needs {tool}")
    work = tempfile.mkdtemp()
    build_tools(work)
    display = f":{150 + os.getpid() % 50}"
    xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", "1280x1024x24"], stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)
    time.sleep(1)
    env = dict(os.environ, DISPLAY=display, vblank_mode="0")
    env.pop("SDL_RENDER_DRIVER", None)
    genv = dict(env, SDL_RENDER_DRIVER=a.renderer) if a.renderer else env
    try:
        def game(*more, data=None):
            data = data or tempfile.mkdtemp(dir=work)  # a first start: the reward is due and wobbles
            return [a.game, "--size", "540", "960", "--data-dir", data, *more]
        # A second start: the art is kept from the first (the reward, never taken, is still due).
        kept = tempfile.mkdtemp(dir=work)
        bare = [f"{work}/bare_window"]

        if "1" in a.parts:
          game_ms, first_ms, bare_ms = [], [], []
          first_present_ms(game(data=kept), work, genv)  # the files warm, the art is kept
          first_present_ms(bare, work, env)
          for _ in range(a.runs):
              bare_ms.append(first_present_ms(bare, work, env))
              game_ms.append(first_present_ms(game(data=kept), work, genv))
              first_ms.append(first_present_ms(game(), work, genv))
          g, f, b = statistics.median(game_ms), statistics.median(first_ms), statistics.median(bare_ms)
          print(f"1. start to the first presented frame: game {g:.0f} ms, bare window {b:.0f} ms, ratio {g / b:.2f}"
                f" (goal at most 1.3; medians of {a.runs} interleaved runs)")
          print(f"   the very first start, nothing kept yet: {f:.0f} ms, ratio {f / b:.2f}")

        if "2" in a.parts:
          bare_mb = peak_memory_mb(bare + ["5"], env, 3)
          print(f"2. peak memory: bare window {bare_mb:.0f} MB")
          for scene in SCENES:
              # Seeded, so the second visit seats the same players: their art is kept from the first.
              peak_memory_mb(game("--scene", scene, "--seed", "1", data=kept), genv, 3)
              mb = peak_memory_mb(game("--scene", scene, "--seed", "1", data=kept), genv, 3)
              print(f"   {scene}: {mb:.0f} MB, {mb - bare_mb:+.0f} MB over the bare window (goal at most +30)")

        if "3" in a.parts:
          for size in ("540x960", "1080x1920"):
              bare_us, ratios = drawn_ratios(a.bench, size)
              print(f"3. software-drawn frames at {size}, against a bare clear-and-present of {bare_us / 1e6:.2f} ms"
                    " (goal at most 8):")
              for name, r in ratios.items():
                  print(f"   {name}: {r:.1f}x")

        if "4" in a.parts:
          label = a.renderer or "the game's own choice of renderer"
          share = cpu_share(game(), genv, 2.5, 5)
          print(f"4. the menu with its wobbling reward button, {label}: {100 * share:.0f}% of a core"
                " (goal under 10%)")
        if "5" in a.parts:
          if not shutil.which("xdotool"):
              sys.exit("ratios.py needs xdotool for part 5")
          label = a.renderer or "the game's own choice of renderer"
          # 3 s for the tray and the dice to be rasterised, then Roll, then 6 s of the volleys.
          shares = [cpu_share(game("--scene", "simulatescene", data=kept), genv, 3, 6, click_roll(genv))
                    for _ in range(3)]
          print(f"5. the dice roller throwing, {label}: {100 * statistics.median(shares):.0f}% of a core"
                f" (goal under 20%; median of 3 throws, 6 s of volleys each)")
        if "6" in a.parts:
          # About one press in five falls while a win still pays out: presses for 1,000, 10,000 and 30,000 turns.
          runs = [long_session_mb(a.game, work, n) for n in (1270, 12700, 38000)]
          print("6. memory over a long session, headless: peak " +
                ", ".join(f"{mb:.1f} MB after {played:,} classic turns" for mb, played in runs) +
                f"; {runs[2][0] - runs[0][0]:+.1f} MB from the first run to the last (goal within 2 MB)")
        if "7" in a.parts:
          if not shutil.which("xdotool"):
              sys.exit("ratios.py needs xdotool for part 7")
          print("7. entering a table from the menu: the longest wait for a frame in the second after the click"
                " (goal at most 50 ms; median of 3)")
          for name, y in TABLE_BUTTONS:
              first = [entry_gap_ms(game(), work, genv, y) for _ in range(3)]
              kept_dir = tempfile.mkdtemp(dir=work)
              entry_gap_ms(game(data=kept_dir), work, genv, y)  # the art rasterised and kept
              again = [entry_gap_ms(game(data=kept_dir), work, genv, y) for _ in range(3)]
              print(f"   {name}: {statistics.median(first):.0f} ms on a first start,"
                    f" {statistics.median(again):.0f} ms with the art kept")
    finally:
        xvfb.kill()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
