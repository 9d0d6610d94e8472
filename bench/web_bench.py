#!/usr/bin/python3
"""The page against the native game, measured in one run on the same asset tree:
  load   - from the address to the game's start, on a first visit and on a second (the data
           then comes from the browser's storage), from a local server;
  frames - a drawn battle without a window, the same seed and script: the page's time against
           the native binary's, per frame;
  window - the page's whole frames as the browser shows them during a fight (the time between
           animation frames: median, p99, max).
Usage: web_bench.py SITE_DIR HOST_HERO ASSET_DIR"""
import os
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
import browser_checks as checks  # noqa: E402

FRAMES = 3000


def percentile(values, share):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(share * len(ordered)))]


def load_times(browser, base):
    times = []
    for _ in range(2):
        started = time.time()
        browser.open(checks.address(base, headless="", no_draw="", frames="1", data_dir="/t/data"))
        browser.wait_for("window.heroEnded !== undefined", 60)
        times.append(time.time() - started)
    return times


def drawn_battle(browser, base, hero, assets, work):
    with open(os.path.join(work, "fight.txt"), "w") as f:
        f.write("\n".join(checks.FIGHT) + "\n")
    args = ["--headless", "--level", "0", "--seed", "7", "--clock", checks.CLOCK, "--frames", str(FRAMES)]
    started = time.time()
    subprocess.run([hero, "--assets", assets, "--data-dir", os.path.join(work, "d"), "--script",
                    os.path.join(work, "fight.txt")] + args, check=True, capture_output=True)
    native = time.time() - started
    browser.open(checks.address(base, headless="", level="0", seed="7", clock=checks.CLOCK, frames=str(FRAMES),
                                script="/t/fight.txt", data_dir="/t/data"),
                 {"/t/fight.txt": ("\n".join(checks.FIGHT) + "\n").encode()})
    browser.wait_for("window.heroEnded !== undefined", 600)
    page = browser.evaluate("(window.heroEndedAt - window.heroStarted) / 1000")
    return native, page


def window_frames(browser, base):
    browser.open(checks.address(base, level="0", seed="7", data_dir="/t/data"))
    time.sleep(2)
    browser.evaluate("""new Promise(done => { window.heroFrames = []; let last = performance.now();
        const tick = now => { window.heroFrames.push(now - last); last = now;
          if (window.heroFrames.length < 600) requestAnimationFrame(tick); else done(); };
        requestAnimationFrame(tick); })""")
    return browser.evaluate("window.heroFrames")


def main():
    site, hero, assets = sys.argv[1:4]
    work = tempfile.mkdtemp(prefix="hero-web-bench-")
    base, server = checks.serve(site)
    browser = checks.Browser(os.path.join(work, "profile"))
    try:
        first, second = load_times(browser, base)
        print("load: first visit %.2f s, second visit %.2f s (the data from the browser's storage)" % (first, second))
        native, page = drawn_battle(browser, base, hero, assets, work)
        print("frames: %d drawn frames without a window: native %.2f s (%.2f ms a frame), page %.2f s (%.2f ms a frame),"
              " page/native %.2f" % (FRAMES, native, 1000 * native / FRAMES, page, 1000 * page / FRAMES, page / native))
        frames = window_frames(browser, base)
        memory = browser.evaluate("wasmMemory.buffer.byteLength") / 1048576
        print("window: %d frames of a battle in the page: median %.1f ms, p99 %.1f ms, max %.1f ms, over 33 ms: %d;"
              " the game's memory %.0f MB" % (len(frames), statistics.median(frames), percentile(frames, 0.99),
                                            max(frames), sum(1 for f in frames if f > 33.4), memory))
    finally:
        browser.close()
        server.shutdown()
    return 0


if __name__ == "__main__":
    sys.exit(main())
