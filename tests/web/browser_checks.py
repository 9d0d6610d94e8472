#!/usr/bin/python3
"""The page in headless Chromium, driven over its remote-debugging protocol, against the native
game on the same asset tree:
  replay  - a native recording replayed in the page gives the identical trace;
  shots   - a scripted walk from the title through the town into a battle: the page's pictures
            match the native software drawing within a small tolerance;
  touch   - real touch events on a phone-size viewport start the game from the title and fight;
  reload  - what that touch run saved is there after the page is reloaded.
Usage: browser_checks.py SITE_DIR HOST_HERO ASSET_DIR [--out DIR]
Prints one line a check and "N passed, N failed"; exits non-zero when a check fails."""
import argparse
import base64
import functools
import http.server
import io
import json
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import urllib.parse
import urllib.request

import websocket
from PIL import Image, ImageChops

CLOCK = "2024-03-01 10:00:00"
DESIGN_W, DESIGN_H = 960, 640


class Browser:
    """One headless Chromium with one page, spoken to over the debugging protocol."""

    def __init__(self, profile):
        flags = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
                 "--disable-component-update", "--disable-sync", "--user-data-dir=" + profile,
                 "--remote-debugging-port=0", "--window-size=960,640", "about:blank"]
        if os.geteuid() == 0:
            flags.insert(0, "--no-sandbox")  # Chromium refuses to run as root with its sandbox
        self.process = subprocess.Popen(["chromium"] + flags, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        port_file = os.path.join(profile, "DevToolsActivePort")
        deadline = time.time() + 30
        while not (os.path.exists(port_file) and open(port_file).read().count("\n") >= 1):
            if time.time() > deadline or self.process.poll() is not None:
                raise RuntimeError("Chromium did not start")
            time.sleep(0.1)
        port = open(port_file).read().split("\n")[0]
        targets = json.load(urllib.request.urlopen("http://127.0.0.1:%s/json/list" % port))
        page = next(t for t in targets if t["type"] == "page")
        self.socket = websocket.create_connection(page["webSocketDebuggerUrl"], timeout=120, suppress_origin=True)
        self.next_id = 0
        self.call("Page.enable")
        self.call("Runtime.enable")

    def call(self, method, **params):
        self.next_id += 1
        self.socket.send(json.dumps({"id": self.next_id, "method": method, "params": params}))
        while True:
            message = json.loads(self.socket.recv())
            if message.get("id") == self.next_id:
                if "error" in message:
                    raise RuntimeError("%s: %s" % (method, message["error"]))
                return message.get("result", {})

    def evaluate(self, expression):
        result = self.call("Runtime.evaluate", expression=expression, returnByValue=True, awaitPromise=True)
        if "exceptionDetails" in result:
            raise RuntimeError("%s: %s" % (expression[:60], result["exceptionDetails"]))
        return result["result"].get("value")

    def wait_for(self, expression, seconds):
        deadline = time.time() + seconds
        while time.time() < deadline:
            value = self.evaluate(expression)
            if value:
                return value
            time.sleep(0.2)
        raise RuntimeError("waited %d s for %s" % (seconds, expression))

    def open(self, url, files=None):
        """Loads the page with `files` ({path: bytes}) put in its file system before the game starts."""
        script = ""
        if files:
            puts = ";".join("FS.mkdirTree(%s);FS.writeFile(%s,Uint8Array.from(atob(%s),c=>c.charCodeAt(0)))" % (
                json.dumps(os.path.dirname(path)), json.dumps(path), json.dumps(base64.b64encode(data).decode()))
                for path, data in files.items())
            script = "window.heroBeforeStart=[FS=>{%s}];" % puts
        if hasattr(self, "injected"):
            self.call("Page.removeScriptToEvaluateOnNewDocument", identifier=self.injected)
        self.injected = self.call("Page.addScriptToEvaluateOnNewDocument", source=script)["identifier"]
        self.call("Page.navigate", url=url)
        self.wait_for("typeof window.heroStarted === 'number'", 120)

    def read_file(self, path):
        encoded = self.evaluate("""(() => { const b = FS.readFile(%s); let s = '';
            for (let i = 0; i < b.length; i += 32768) s += String.fromCharCode.apply(null, b.subarray(i, i + 32768));
            return btoa(s); })()""" % json.dumps(path))
        return base64.b64decode(encoded)

    def touch(self, kind, points):
        self.call("Input.dispatchTouchEvent", type=kind, touchPoints=points)

    def close(self):
        try:
            self.socket.close()
        finally:
            self.process.terminate()
            self.process.wait(10)


def serve(folder):
    """A local server for the page; returns its address and the server."""
    handler = functools.partial(http.server.SimpleHTTPRequestHandler, directory=folder)
    handler.log_message = lambda *args: None
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return "http://127.0.0.1:%d/" % server.server_address[1], server


def address(base, **options):
    return base + "index.html?" + urllib.parse.urlencode({k.replace("_", "-"): v for k, v in options.items()})


def native(hero, assets, work, *args):
    run = subprocess.run([hero, "--headless", "--assets", assets, "--data-dir", os.path.join(work, "native-data")] +
                         list(args), capture_output=True, text=True, timeout=600)
    if run.returncode != 0:
        raise RuntimeError("the native run failed (%d): %s" % (run.returncode, run.stdout + run.stderr))
    return run


# A fight in stage 0 with keys: run right, strike, a skill, run on.
FIGHT = ["30 key D down", "160 key D up"] + \
        ["%d key J %s" % (f + d, s) for f in range(170, 900, 24) for d, s in ((0, "down"), (2, "up"))] + \
        ["500 key 1 down", "502 key 1 up", "600 key D down", "700 key D up"]


def check_replay(browser, base, hero, assets, work):
    with open(os.path.join(work, "fight.txt"), "w") as f:
        f.write("\n".join(FIGHT) + "\n")
    recording, expected = os.path.join(work, "run.replay"), os.path.join(work, "native.jsonl")
    native(hero, assets, work, "--no-draw", "--level", "0", "--seed", "7", "--clock", CLOCK, "--frames", "1200",
           "--script", os.path.join(work, "fight.txt"), "--record", recording, "--trace", expected)
    files = {"/t/run.replay": open(recording, "rb").read(), "/t/native.jsonl": open(expected, "rb").read()}
    browser.open(address(base, headless="", no_draw="", replay="/t/run.replay", expect="/t/native.jsonl",
                         trace="/t/page.jsonl"), files)
    status = browser.wait_for("window.heroEnded !== undefined && String(window.heroEnded)", 300)
    said = browser.evaluate("window.heroOutput.join('\\n')")
    lines = open(expected).read().count("\n")
    events = {}
    for line in open(expected):
        name = json.loads(line)["event"]
        events[name] = events.get(name, 0) + 1
    ok = status == "0" and said.strip().endswith("identical") and browser.read_file("/t/page.jsonl") == open(expected, "rb").read()
    top = ", ".join("%s %d" % kv for kv in sorted(events.items(), key=lambda kv: -kv[1])[:5])
    return ok, "page said %r (status %s); %d trace lines (%s) byte for byte" % (said.strip()[-60:], status, lines, top)


# From the title through the town and the stage select into stage 0, then a fight.
WALK = ["5 tap 480 120", "30 tap 610 50", "45 tap 122 436", "60 tap 480 207"] + \
       ["%d %s" % (f + 130, line.split(" ", 1)[1]) for line in FIGHT for f in [int(line.split()[0])] if f + 130 < 700]
SHOTS = {"title": 3, "town": 25, "select": 55, "battle-start": 140, "battle-fight": 400, "battle-skill": 640}


def compare(a, b):
    """Pixels whose largest channel difference passes 24 levels, and the largest difference."""
    difference = ImageChops.difference(a.convert("RGB"), b.convert("RGB"))
    channels = difference.split()
    largest = max(channel.getextrema()[1] for channel in channels)
    mask = functools.reduce(ImageChops.lighter, channels).point(lambda v: 255 if v > 24 else 0)
    return mask.histogram()[255], largest


def check_shots(browser, base, hero, assets, work, out):
    def script(folder):
        lines = WALK + ["%d shot %s/%s.png" % (frame, folder, name) for name, frame in SHOTS.items()] + ["700 quit"]
        return ("\n".join(lines) + "\n").encode()
    native_dir = os.path.join(out, "native")
    os.makedirs(native_dir, exist_ok=True)
    with open(os.path.join(work, "walk.txt"), "wb") as f:
        f.write(script(native_dir))
    # Both sides in the game's own language: the browser's would otherwise choose the page's.
    native(hero, assets, work, "--language", "zh", "--seed", "3", "--clock", CLOCK, "--script",
           os.path.join(work, "walk.txt"))
    browser.open(address(base, headless="", language="zh", seed="3", clock=CLOCK, script="/t/walk.txt",
                         data_dir="/t/data"),
                 {"/t/walk.txt": script("/t/shots"), "/t/shots/.folder": b""})
    status = browser.wait_for("window.heroEnded !== undefined && String(window.heroEnded)", 300)
    if status != "0":
        return False, "the page's run ended with %s: %s" % (status, browser.evaluate("window.heroOutput.join(' / ')"))
    page_dir = os.path.join(out, "page")
    os.makedirs(page_dir, exist_ok=True)
    worst, notes, ok = 0.0, [], status == "0"
    for name in SHOTS:
        data = browser.read_file("/t/shots/%s.png" % name)
        with open(os.path.join(page_dir, name + ".png"), "wb") as f:
            f.write(data)
        differing, largest = compare(Image.open(io.BytesIO(data)), Image.open(os.path.join(native_dir, name + ".png")))
        share = differing / (DESIGN_W * DESIGN_H)
        worst = max(worst, share)
        ok = ok and share <= 0.0005  # about 300 pixels: a wrong glyph or sprite is more
        notes.append("%s %d px (max %d)" % (name, differing, largest))
    side_by_side(page_dir, native_dir, os.path.join(out, "side-by-side.png"))
    return ok, "status %s; pixels apart by more than 24 levels: %s; worst %.3f %%" % (status, ", ".join(notes), 100 * worst)


def side_by_side(page_dir, native_dir, path):
    """The page's pictures (left) beside the native ones (right), at half size, for a look."""
    w, h = DESIGN_W // 2, DESIGN_H // 2
    sheet = Image.new("RGB", (2 * w, h * len(SHOTS)))
    for row, name in enumerate(SHOTS):
        for column, folder in enumerate((page_dir, native_dir)):
            sheet.paste(Image.open(os.path.join(folder, name + ".png")).convert("RGB").resize((w, h)), (column * w, row * h))
    sheet.save(path)


def design_to_page(rect, x, y):
    return {"x": rect["left"] + x / DESIGN_W * rect["width"], "y": rect["top"] + (DESIGN_H - y) / DESIGN_H * rect["height"]}


def trace_events(browser, path):
    try:
        return [json.loads(line) for line in browser.read_file(path).decode().splitlines() if line]
    except RuntimeError:
        return []


TOUCH_FRAMES = 1500  # the run ends by itself, so its recording is written


def check_touch(browser, base, hero, assets, work, out):
    browser.call("Emulation.setDeviceMetricsOverride", width=844, height=390, deviceScaleFactor=2, mobile=True,
                 screenOrientation={"type": "landscapePrimary", "angle": 90})
    browser.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
    browser.open(address(base, seed="5", clock=CLOCK, trace="/tmp/touch.jsonl", record="/tmp/touch.replay",
                         frames=str(TOUCH_FRAMES)))
    rect = browser.evaluate("(() => { const r = document.getElementById('canvas').getBoundingClientRect();"
                            " return {left: r.left, top: r.top, width: r.width, height: r.height}; })()")
    canvas = browser.evaluate("[document.getElementById('canvas').width, document.getElementById('canvas').height]")
    at = lambda x, y, finger: dict(design_to_page(rect, x, y), id=finger)

    def scenes():
        return [e.get("name") for e in trace_events(browser, "/tmp/touch.jsonl") if e["event"] == "scene"]

    def tap(x, y, scenes_after=0):
        browser.touch("touchStart", [at(x, y, 1)])
        time.sleep(0.08)
        browser.touch("touchEnd", [])
        deadline = time.time() + 20
        while len(scenes()) < scenes_after and time.time() < deadline:
            time.sleep(0.2)
        time.sleep(0.6)

    time.sleep(1.5)
    audio = "Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'"
    sound_before = browser.evaluate(audio)  # the browser holds sound back until a gesture
    tap(480, 120, scenes_after=2)  # the title's start: the town
    sound_after = browser.evaluate(audio)
    tap(610, 50)                   # the stage select
    tap(122, 436)                  # stage 0
    tap(480, 207, scenes_after=3)  # play: the battle
    time.sleep(1.0)
    # One finger pushes the stick right and holds it; a second taps attack again and again.
    browser.touch("touchStart", [at(135, 135, 1)])
    for dx in range(10, 110, 10):
        browser.touch("touchMove", [at(135 + dx, 135, 1)])
        time.sleep(0.03)
    stick = at(235, 135, 1)
    for _ in range(6):
        time.sleep(0.35)
        # Chromium presses the points of a touchStart that are new and lifts those a touchEnd names.
        browser.touch("touchStart", [stick, at(900, 65, 2)])
        time.sleep(0.08)
        browser.touch("touchEnd", [at(900, 65, 2)])
    time.sleep(0.5)
    browser.touch("touchEnd", [])
    shot = browser.call("Page.captureScreenshot", format="png")["data"]
    with open(os.path.join(out, "phone-844x390.png"), "wb") as f:
        f.write(base64.b64decode(shot))
    status = browser.wait_for("window.heroEnded !== undefined && String(window.heroEnded)", 60)
    global SAVED_BY_TOUCH
    browser.wait_for("window.heroDataKept || 0", 10)
    SAVED_BY_TOUCH = {name: browser.read_file("/data/" + name) for name in ("myskills.json", "myzhuangbei.json")}

    # The page's recording holds both fingers, and replays natively to the page's own trace.
    recording, trace = os.path.join(work, "touch.replay"), os.path.join(work, "touch.jsonl")
    with open(recording, "wb") as f:
        f.write(browser.read_file("/tmp/touch.replay"))
    with open(trace, "wb") as f:
        f.write(browser.read_file("/tmp/touch.jsonl"))
    lines = open(recording).read().splitlines()
    second = sum(1 for line in lines if line.endswith(" 2") and " down " in line)
    replayed = subprocess.run([hero, "--headless", "--no-draw", "--assets", assets, "--replay", recording, "--expect", trace],
                              capture_output=True, text=True, timeout=300)
    sounds = [e.get("file") for e in trace_events(browser, "/tmp/touch.jsonl") if e["event"] == "sound"]
    swings = sum(1 for s in sounds if s == "attack2.mp3")
    ok = (status == "0" and scenes()[:3] == ["title", "town", "battle"] and "run.mp3" in sounds and swings >= 3
          and second >= 3 and replayed.stdout.strip() == "identical" and sound_after == "running")
    return ok, ("canvas %dx%d device pixels shown at %.0fx%.0f css; sound %s before the first tap, %s after; scenes %s;"
                " %d swings, %d taps of a second finger recorded; the page's recording replayed natively: %s") % (
        canvas[0], canvas[1], rect["width"], rect["height"], sound_before, sound_after, scenes(), swings, second,
        (replayed.stdout + replayed.stderr).strip()[-80:])


SAVED_BY_TOUCH = {}


def check_reload(browser, base):
    # The touch run's visit to the town wrote the save files; a run that never leaves the title
    # writes none, so after a reload they are there only if the browser kept the data folder.
    browser.call("Emulation.clearDeviceMetricsOverride")
    browser.open(address(base, headless="", no_draw="", frames="5"))
    browser.wait_for("window.heroEnded !== undefined", 60)
    kept = {}
    for name in SAVED_BY_TOUCH:
        try:
            kept[name] = browser.read_file("/data/" + name)
        except RuntimeError:
            kept[name] = None
    ok = bool(SAVED_BY_TOUCH) and kept == SAVED_BY_TOUCH
    return ok, "after the reload: %s" % ", ".join(
        "%s %s" % (name, "the same %d bytes" % len(data) if data == SAVED_BY_TOUCH[name] else "differs or is gone")
        for name, data in kept.items())


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("site")
    parser.add_argument("hero")
    parser.add_argument("assets")
    parser.add_argument("--out", default=None)
    parser.add_argument("--only", default="replay,shots,touch,reload")
    options = parser.parse_args()
    work = tempfile.mkdtemp(prefix="hero-web-")
    out = options.out or os.path.join(work, "out")
    os.makedirs(out, exist_ok=True)
    base, server = serve(options.site)
    browser = Browser(os.path.join(work, "profile"))
    passed = failed = 0
    try:
        checks = {"replay": lambda: check_replay(browser, base, options.hero, options.assets, work),
                  "shots": lambda: check_shots(browser, base, options.hero, options.assets, work, out),
                  "touch": lambda: check_touch(browser, base, options.hero, options.assets, work, out),
                  "reload": lambda: check_reload(browser, base)}
        for name in options.only.split(","):
            started = time.time()
            try:
                ok, said = checks[name]()
            except Exception as error:  # a check that cannot finish has failed
                ok, said = False, "%s: %s" % (type(error).__name__, error)
            print("%s %s (%.1f s): %s" % ("ok  " if ok else "FAIL", name, time.time() - started, said), flush=True)
            passed, failed = passed + ok, failed + (not ok)
    finally:
        browser.close()
        server.shutdown()
        if not options.out:
            shutil.rmtree(work, ignore_errors=True)
    print("web: %d passed, %d failed" % (passed, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
