#!/usr/bin/env python3
"""Runs two builds of the game side by side, back to back, in a real window, and prints their
start time, CPU per frame, frame rate and peak memory with the ratios current / baseline.

Both builds are measured the same way, from outside (a baseline may predate --stats):
  - start: wall time of a run of one level frame, from exec to exit (an upper bound of start to
    the first level frame; the teardown after it is included);
  - CPU per frame: user + system time of every thread of the process (wait4), of a run of
    N frames minus that of a run of the warm-up frames, divided by the frames between;
  - frame rate: those frames over the wall time between the two runs' lengths;
  - peak memory: the largest resident set of the long run.
Runs alternate between the builds, round after round, so a busy moment of the machine falls on
both; each figure is the median of the rounds. Needs a display (DISPLAY, e.g. Xvfb); software
GL is forced with LIBGL_ALWAYS_SOFTWARE=1 so the figures are what a machine without a GPU pays.

  bench/compare_builds.py --baseline /work/baseline/pepperloft --baseline-assets /work/baseline/assets \
      --current build/pepperloft
"""

import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time

WARMUP_FRAMES = 60


def run(binary, assets, frames, level, extra=(), capture=None, gl=False):
    """Runs one build for `frames` frames; returns (wall seconds, cpu seconds, peak MB, stdout).
    With `capture`, the screen is saved to that PNG halfway through (to see the level plays)."""
    with tempfile.TemporaryDirectory() as data:
        args = [binary, "--data", data, "--level", level, "--frames", str(frames), "--seed", "7"]
        if assets:
            args += ["--assets", assets]
        args += list(extra)
        env = dict(os.environ, LIBGL_ALWAYS_SOFTWARE="1")
        if gl:
            env["SDL_RENDER_DRIVER"] = "opengl"
        start = time.monotonic()
        child = subprocess.Popen(args, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=env)
        if capture:
            time.sleep(frames / 60.0 / 2)
            subprocess.run(["import", "-window", "root", capture], check=False)
        out = child.stdout.read().decode(errors="replace")
        _, status, usage = os.wait4(child.pid, 0)
        wall = time.monotonic() - start
        child.returncode = os.waitstatus_to_exitcode(status)
        if child.returncode != 0:
            sys.exit(f"{binary} exited with {child.returncode}: {' '.join(args)}")
        return wall, usage.ru_utime + usage.ru_stime, usage.ru_maxrss / 1024.0, out


def supports_stats(binary):
    out = subprocess.run([binary, "--help"], capture_output=True, text=True).stdout
    return "--stats" in out


def measure(build, frames, level, capture=None, gl=False):
    binary, assets = build
    start_wall, _, _, _ = run(binary, assets, 1, level, gl=gl)
    warm_wall, warm_cpu, _, _ = run(binary, assets, WARMUP_FRAMES, level, ["--autoplay"], gl=gl)
    extra = ["--autoplay"] + (["--stats"] if supports_stats(binary) else [])
    long_wall, long_cpu, peak, out = run(binary, assets, frames, level, extra, capture, gl)
    steady = frames - WARMUP_FRAMES
    return {
        "start ms": start_wall * 1000,
        "CPU ms per frame": (long_cpu - warm_cpu) * 1000 / steady,
        "fps": steady / max(long_wall - warm_wall, 1e-9),
        "peak MB": peak,
        "stats": out.strip(),
    }


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--baseline", required=True, help="the baseline program")
    parser.add_argument("--baseline-assets", default="", help="its resource root")
    parser.add_argument("--current", required=True, help="the program measured against it")
    parser.add_argument("--current-assets", default="", help="its resource root")
    parser.add_argument("--frames", type=int, default=600, help="frames of the long run")
    parser.add_argument("--rounds", type=int, default=3)
    parser.add_argument("--level", default="classic:1-1")
    parser.add_argument("--capture", default="",
                        help="folder for a screenshot of each build halfway through its long run "
                             "of the first round (ImageMagick's import), to see the level plays; "
                             "the capture's wait counts in neither figure")
    parser.add_argument("--gl", action="store_true",
                        help="both builds draw through SDL's GL renderer (SDL_RENDER_DRIVER=opengl) "
                             "instead of each one's own choice for software GL")
    args = parser.parse_args()
    if not os.environ.get("DISPLAY"):
        sys.exit("No DISPLAY: start Xvfb (Xvfb :16 &) and export DISPLAY=:16")
    if args.frames <= WARMUP_FRAMES:
        sys.exit(f"--frames must be more than the {WARMUP_FRAMES} warm-up frames")

    builds = {"baseline": (args.baseline, args.baseline_assets),
              "current": (args.current, args.current_assets)}
    results = {name: [] for name in builds}
    chosen = "GL forced for both" if args.gl or os.environ.get("SDL_RENDER_DRIVER") == "opengl" \
        else "each build's own renderer choice"
    print(f"{args.level}, 1280x720 window, software GL, {chosen}", flush=True)
    for round_index in range(args.rounds):
        order = list(builds) if round_index % 2 == 0 else list(reversed(builds))
        for name in order:
            capture = None
            if args.capture and round_index == 0:
                os.makedirs(args.capture, exist_ok=True)
                capture = os.path.join(args.capture, f"{name}.png")
            results[name].append(measure(builds[name], args.frames, args.level, capture, args.gl))
            r = results[name][-1]
            print(f"round {round_index + 1} {name:8}: start {r['start ms']:.0f} ms, "
                  f"CPU {r['CPU ms per frame']:.2f} ms/frame, {r['fps']:.1f} fps, "
                  f"peak {r['peak MB']:.1f} MB", flush=True)

    targets = {"start ms": 0.35, "CPU ms per frame": 0.25, "fps": None, "peak MB": 0.65}
    print(f"\n{'median of ' + str(args.rounds) + ' rounds':24} {'baseline':>10} {'current':>10} "
          f"{'ratio':>7} {'target':>8}")
    for metric, target in targets.items():
        base = statistics.median(r[metric] for r in results["baseline"])
        cur = statistics.median(r[metric] for r in results["current"])
        ratio = cur / base if base else float("nan")
        verdict = ""
        if target is not None:
            verdict = f"<= {target:.2f} " + ("ok" if ratio <= target else "MISSED")
        print(f"{metric:24} {base:10.2f} {cur:10.2f} {ratio:7.3f} {verdict:>8}")
    for name in builds:
        stats = results[name][-1]["stats"]
        if stats:
            print(f"\n{name}'s own --stats (last round):\n{stats}")


if __name__ == "__main__":
    main()
