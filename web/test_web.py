"""Plays the browser build in headless Chromium, as a phone would: real touch
events through the DevTools protocol (they reach the app as SDL's
multi-finger touches), the page's driver for what the app's state says, and
a screenshot of every scenario, each checked not to be blank.
   python3 web/test_web.py URL [--shots DIR] [--only NAME]
   python3 web/test_web.py --remote-config   (the document the page's build
                                              fetches, served beside it)
Prints one line per scenario and 'N passed, N failed'; exits 1 when any
failed."""
import argparse
import base64
import json
import os
import sys
import time
import traceback

sys.dont_write_bytecode = True  # no cache folder in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from devtools import Browser, DevToolsError  # noqa: E402
import png_stats  # noqa: E402

# A phone: CSS pixels, two device pixels each, in portrait.
PHONE = {"width": 360, "height": 740, "deviceScaleFactor": 2, "mobile": True}
GAME_BUBBLES, GAME_SLIME, GAME_DARTS, GAME_PAINTING = 1, 3, 11, 29
# The remote configuration the test page fetches: no game locked (the app's
# own defaults lock 10, 20, 30 and 40), so that every game can be played,
# and the next-game button after 9 seconds (15 by default).
REMOTE_CONFIG = {"myIntArray": "[]", "gpnextgamebtntimer": 9}
GAME_COUNT = 50


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


class Page:
    def __init__(self, browser, url, shots):
        self.browser, self.url, self.shots = browser, url, shots
        self.next_id = 0
        browser.send("Page.enable")
        browser.send("Runtime.enable")
        browser.send("Emulation.setDeviceMetricsOverride", screenOrientation={"type": "portraitPrimary", "angle": 0},
                     **PHONE)
        browser.send("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)

    # --- the page and its driver ---------------------------------------
    def open(self):
        self.browser.send("Page.navigate", url=self.url)
        self.wait_until(lambda: self.driver_ready(), 60, "the app to start in the page")

    def reload(self):
        self.browser.send("Page.reload", ignoreCache=True)
        time.sleep(0.5)
        self.wait_until(lambda: self.driver_ready(), 60, "the app to start again after the reload")

    def driver_ready(self):
        try:
            return self.raw_driver({"cmd": "settings"}).get("ok", False)
        except DevToolsError:
            return False  # the page is still loading its script

    def raw_driver(self, request):
        line = self.browser.evaluate("window.toyboxDriver ? toyboxDriver(%s) : null" % json.dumps(json.dumps(request)))
        if line is None:
            raise DevToolsError("the page has no driver yet")
        return json.loads(line)

    def driver(self, cmd, **args):
        self.next_id += 1
        reply = self.raw_driver(dict(args, cmd=cmd, id=self.next_id))
        check(reply.get("id") == self.next_id, "the driver answered another request: %s" % reply)
        if not reply.get("ok"):
            raise Failure("driver %s %s: %s" % (cmd, args, reply.get("error")))
        return reply

    def find(self, path):
        return self.driver("find", path=path)["object"]

    def active(self, path):
        reply = self.raw_driver({"cmd": "find", "path": path})
        return reply.get("ok", False) and reply["object"]["activeInHierarchy"]

    def get(self, component, field, path=None):
        args = {"component": component, "field": field}
        if path:
            args["path"] = path
        return self.driver("get", **args)["value"]

    def call(self, component, method, *args):
        return self.driver("call", component=component, method=method, args=list(args))["value"]

    def settings(self):
        return self.driver("settings")["settings"]

    def wait_until(self, condition, seconds, what):
        deadline = time.time() + seconds
        while time.time() < deadline:
            if condition():
                return
            time.sleep(0.05)
        raise Failure("timed out after %d s waiting for %s" % (seconds, what))

    def settle(self, seconds):
        time.sleep(seconds)

    # --- fingers -----------------------------------------------------------
    def css_point(self, screen):
        """A point of the app's screen (drawable pixels, origin bottom left)
        in the page's CSS pixels."""
        box = self.browser.evaluate(
            "(() => { const c = document.getElementById('canvas'); const r = c.getBoundingClientRect();"
            " return [r.left, r.top, r.width, r.height, c.width, c.height]; })()")
        left, top, width, height, pixels_wide, pixels_high = box
        return {"x": left + screen[0] * width / pixels_wide, "y": top + (pixels_high - screen[1]) * height / pixels_high}

    def screen_size(self):
        return self.browser.evaluate("(() => { const c = document.getElementById('canvas'); return [c.width, c.height]; })()")

    def touch(self, kind, points):
        """kind: touchStart, touchMove, touchEnd; points: [(finger, screen point)]."""
        touch_points = []
        for finger, screen in points:
            p = self.css_point(screen)
            touch_points.append({"x": p["x"], "y": p["y"], "id": finger, "radiusX": 8, "radiusY": 8, "force": 1})
        self.browser.send("Input.dispatchTouchEvent", type=kind, touchPoints=touch_points if kind != "touchEnd" else [])

    def tap(self, screen):
        self.touch("touchStart", [(1, screen)])
        time.sleep(0.08)
        self.touch("touchEnd", [])
        time.sleep(0.1)

    def tap_object(self, path):
        found = self.find(path)
        check(found["activeInHierarchy"], "%s is not showing" % path)
        check(found.get("screen"), "%s has no place on the screen" % path)
        self.tap(found["screen"])

    def drag(self, start, end, steps=12, seconds=0.35, finger=1):
        self.touch("touchStart", [(finger, start)])
        for i in range(1, steps + 1):
            t = i / steps
            time.sleep(seconds / steps)
            self.touch("touchMove", [(finger, (start[0] + (end[0] - start[0]) * t, start[1] + (end[1] - start[1]) * t))])
        time.sleep(0.05)
        self.touch("touchEnd", [])

    # --- pictures ------------------------------------------------------------
    def capture(self, scale=None):
        """The page as the player sees it, as PNG bytes (scaled down when asked)."""
        clip = {}
        if scale:
            width, height = self.browser.evaluate("[innerWidth, innerHeight]")
            clip = {"clip": {"x": 0, "y": 0, "width": width, "height": height, "scale": scale}}
        return base64.b64decode(self.browser.send("Page.captureScreenshot", format="png", **clip)["data"])

    def picture(self, scale=0.25):
        """The page scaled down for measuring: (width, height, rows)."""
        return png_stats.decode(self.capture(scale))

    def screenshot(self, name, scale=None):
        """Saves the page (at full size, or scaled down) and checks that it
        shows something."""
        data = self.capture(scale)
        path = os.path.join(self.shots, name + ".png")
        with open(path, "wb") as f:
            f.write(data)
        rows = png_stats.decode(data)[2] if scale and scale <= 0.25 else self.picture()[2]
        commonest, colours = png_stats.blankness(rows)
        check(commonest < 0.9 and colours >= 12,
              "screenshot %s looks blank: %.0f%% one colour, %d colours" % (path, commonest * 100, colours))
        return path


# --- scenarios ---------------------------------------------------------------
def start_panel(page):
    """The splash gives way to the start panel."""
    page.open()
    page.wait_until(lambda: page.active("Canvas/StartPanel/PlayButton"), 40, "the start panel")
    page.settle(1.0)
    page.screenshot("1-start-panel")


def play_opens_menu(page):
    """Play, tapped with a finger, opens the menu."""
    page.tap_object("Canvas/StartPanel/PlayButton")
    page.wait_until(lambda: page.active("Canvas/MenuPanel"), 10, "the menu")
    page.settle(1.0)
    page.screenshot("2-menu")


def remote_configuration(page):
    """The remote configuration, fetched by the browser, sets the next-game
    timer and unlocks the games that the app's defaults lock."""
    icons = "Canvas/MenuPanel/mainscrollwheel/Content"
    timer = page.get("QueloraManager", "timeRequired")
    check(timer == REMOTE_CONFIG["gpnextgamebtntimer"], "the next-game timer is %s, not the fetched one" % timer)
    for game, menu_page in ((10, 3), (20, 4), (30, 2), (40, 2)):
        check(page.find("%s/Page%d/Icon%d" % (icons, menu_page, game))["active"], "no icon of game %d" % game)
        check(not page.active("%s/Page%d/Icon%d/Rwsymbol%d" % (icons, menu_page, game, game)),
              "game %d is locked as by the defaults" % game)


def swipe_turns_page(page):
    """A finger swiped right to left turns the menu to its second page."""
    swiper = "Canvas/MenuPanel/mainscrollwheel/Content"
    check(page.get("PageSwiper", "currentPage", swiper) == 1, "the menu does not start on its first page")
    width, height = page.screen_size()
    page.drag((width * 0.85, height * 0.5), (width * 0.15, height * 0.5))
    page.wait_until(lambda: page.get("PageSwiper", "currentPage", swiper) == 2, 5, "the second page")
    page.settle(1.0)
    page.screenshot("3-menu-page-2")


def icon_launches_game(page):
    """A tapped icon of the second page launches its game; back leaves it."""
    page.tap_object("Canvas/MenuPanel/mainscrollwheel/Content/Page2/Icon%d" % GAME_DARTS)
    page.wait_until(lambda: page.get("QueloraManager", "CurrentGame") is not None, 10, "the game to start")
    current = page.get("QueloraManager", "CurrentGame")["path"]
    check("Darts" in current, "the icon launched %s, not the darts" % current)
    page.wait_until(lambda: page.active("Canvas/ControlPanel"), 5, "the control bar")
    page.settle(2.0)
    page.screenshot("4-darts")
    page.tap_object("Canvas/ControlPanel/BackButton")
    page.wait_until(lambda: page.get("QueloraManager", "CurrentGame") is None, 10, "back to the menu")


def launch(page, game, settle=2.5):
    page.call("QueloraManager", "LauchGame", game)
    page.wait_until(lambda: page.get("QueloraManager", "CurrentGame") is not None, 10, "game %d" % game)
    page.settle(settle)  # some games ignore fingers for their first seconds
    return page.get("QueloraManager", "CurrentGame")["path"]


def leave(page, how):
    """Leaves the game with the browser's back gesture or the Escape key."""
    if how == "browser back":
        history = page.browser.send("Page.getNavigationHistory")
        check(history["currentIndex"] > 0, "the page made no history entry for the back gesture")
        page.browser.send("Page.navigateToHistoryEntry", entryId=history["entries"][history["currentIndex"] - 1]["id"])
    else:
        for kind in ("keyDown", "keyUp"):
            page.browser.send("Input.dispatchKeyEvent", type=kind, key="Escape", code="Escape",
                              windowsVirtualKeyCode=27, nativeVirtualKeyCode=27)
    page.wait_until(lambda: page.get("QueloraManager", "CurrentGame") is None, 10, "%s to close the game" % how)
    check(page.browser.evaluate("location.pathname").endswith("index.html"), "%s left the page" % how)


def two_fingers_slime(page):
    """Two fingers held on the slime at once both press into it; the
    browser's back gesture leaves it."""
    launch(page, GAME_SLIME)
    width, height = page.screen_size()
    a, b = (width * 0.3, height * 0.45), (width * 0.7, height * 0.62)
    _, _, before = page.picture()
    page.touch("touchStart", [(1, a), (2, b)])
    for i in range(6):
        time.sleep(0.1)
        page.touch("touchMove", [(1, (a[0] + 4 * i, a[1])), (2, (b[0] - 4 * i, b[1]))])
    _, _, during = page.picture()
    page.screenshot("5-slime-two-fingers")
    page.touch("touchEnd", [])
    scale = len(before) / height  # the measuring picture's rows per screen pixel

    def box(p):
        x, y = p[0] * scale, (height - p[1]) * scale
        r = width * 0.08 * scale
        return int(x - r), int(y - r), int(x + r), int(y + r)

    near_a, near_b = png_stats.region_difference(before, during, box(a)), png_stats.region_difference(before, during, box(b))
    check(near_a > 2 and near_b > 2,
          "the slime did not move under both fingers (change %.1f and %.1f)" % (near_a, near_b))
    leave(page, "browser back")


def two_fingers_bubbles(page):
    """Two fingers that land at once on two bubbles burst both, with sound;
    Escape leaves the game."""
    root = launch(page, GAME_BUBBLES)
    width, height = page.screen_size()
    bubbles = []
    for name in [node["name"] for node in page.driver("tree", path=root)["tree"].get("children", [])]:
        if not name.startswith("Bubble "):
            continue
        found = page.find(root + "/" + name)
        x, y = found["screen"] or (-1, -1)
        if 0.15 * width < x < 0.85 * width and 0.25 * height < y < 0.8 * height:
            bubbles.append((name, found["position"][1], (x, y)))
    pair = next(((p, q) for i, p in enumerate(bubbles) for q in bubbles[i + 1:]
                 if abs(p[2][0] - q[2][0]) + abs(p[2][1] - q[2][1]) > width * 0.3), None)
    check(pair is not None, "no two bubbles far enough apart on the screen: %s" % bubbles)
    page.touch("touchStart", [(1, pair[0][2]), (2, pair[1][2])])
    time.sleep(0.25)
    page.touch("touchEnd", [])
    for name, y, _ in pair:
        now = page.find(root + "/" + name)["position"][1]
        check(now < y - 2, "%s did not burst under its finger (height %.2f, then %.2f)" % (name, y, now))
    # The bursts opened the sound; the browser lets it play once a touch ended.
    page.wait_until(lambda: page.browser.evaluate("AL.currentCtx ? AL.currentCtx.audioCtx.state : 'none'") == "running",
                    3, "the sound to play")
    page.settle(0.3)
    page.screenshot("6-bubbles-two-fingers")
    leave(page, "Escape")


def drawing_and_sound_survive_reload(page):
    """A drawing saved in finger painting and the sound switch are still
    there after the page is reloaded."""
    root = launch(page, GAME_PAINTING)
    paper = page.find(root + "/Canvas/Board/imageCanvas")["screen"]
    width, _ = page.screen_size()
    page.drag((paper[0] - width * 0.25, paper[1] - width * 0.1), (paper[0] + width * 0.25, paper[1] + width * 0.15),
              steps=16, seconds=0.6)
    page.settle(0.3)
    syncs = page.browser.evaluate("toyboxStorageSyncs")
    page.tap_object(root + "/Canvas/Toolbar/Actions/SaveToFile")
    page.wait_until(lambda: "Drawing Saved!" in page.driver("platform")["platform"]["toasts"], 5, "the save toast")
    sound_before = page.settings().get("Sound", 0)
    page.tap_object("Canvas/ControlPanel/SoundButton")
    page.wait_until(lambda: page.settings().get("Sound", 0) != sound_before, 5, "the sound switch")
    sound_after = page.settings()["Sound"]
    page.wait_until(lambda: page.browser.evaluate("toyboxStorageSyncs") > syncs, 10, "the data folder to be stored")
    page.screenshot("7-painting-saved")

    page.reload()
    check(page.settings().get("Sound") == sound_after, "the sound switch was %s, after the reload %s"
          % (sound_after, page.settings().get("Sound")))
    listed = json.loads(page.browser.evaluate("FS.readFile('/toybox/drawings.json', {encoding: 'utf8'})"))
    check(len(listed) == 1, "the drawing list after the reload: %s" % listed)
    page.wait_until(lambda: page.active("Canvas/StartPanel/PlayButton"), 40, "the start panel after the reload")
    page.tap_object("Canvas/StartPanel/PlayButton")
    page.wait_until(lambda: page.active("Canvas/MenuPanel"), 10, "the menu after the reload")
    root = launch(page, GAME_PAINTING, settle=1.0)
    page.tap_object(root + "/Canvas/Toolbar/Actions/OpenDrawingpanel")
    page.wait_until(lambda: page.active(root + "/Canvas/DrawingsPanel"), 5, "the gallery")
    page.settle(1.0)
    page.screenshot("8-gallery-after-reload")


def every_game(page):
    """Every game starts, answers a tap, a drag and two fingers, shows
    something and leaves again."""
    width, height = page.screen_size()
    for game in range(1, GAME_COUNT + 1):
        # Fingers that come while a game still ignores them must do no harm either.
        root = launch(page, game, settle=0.5)
        if page.active("Canvas/RateUsPanel"):
            page.tap_object("Canvas/RateUsPanel/Card/LaterButton")  # the prompt that some leavings bring
        check(root.startswith("Game %d " % game), "game %d launched %s" % (game, root))
        page.tap((width * 0.5, height * 0.45))
        page.drag((width * 0.3, height * 0.35), (width * 0.7, height * 0.6), steps=8, seconds=0.3)
        page.touch("touchStart", [(1, (width * 0.35, height * 0.55)), (2, (width * 0.65, height * 0.4))])
        time.sleep(0.3)
        page.touch("touchEnd", [])
        page.settle(0.2)
        page.screenshot("9-game-%02d" % game, scale=0.25)
        page.call("QueloraManager", "BackFunction")
        page.wait_until(lambda: page.get("QueloraManager", "CurrentGame") is None, 10, "game %d to close" % game)
    errors = [e for e in page.browser.events if e.get("method") == "Runtime.exceptionThrown"]
    check(not errors, "the page threw: %s" % [e["params"]["exceptionDetails"].get("text") for e in errors])


def quit_says_goodbye(page):
    """Quitting from the menu stops the app, and the page says how to play
    again."""
    page.call("QueloraManager", "BackFunction")
    page.wait_until(lambda: page.active("Canvas/MenuPanel"), 10, "the menu")
    page.tap_object("Canvas/MenuPanel/MenuButtons/QuitButton")
    page.wait_until(lambda: page.active("Canvas/QuitPanel"), 5, "the quit panel")
    page.settle(0.5)
    page.tap_object("Canvas/QuitPanel/Card/YesButton")
    page.wait_until(lambda: "Reload" in page.browser.evaluate("document.getElementById('status').textContent"), 5,
                    "the page's goodbye")


SCENARIOS = [start_panel, play_opens_menu, remote_configuration, swipe_turns_page, icon_launches_game,
             two_fingers_slime, two_fingers_bubbles, every_game, drawing_and_sound_survive_reload,
             quit_says_goodbye]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("url", nargs="?")
    parser.add_argument("--remote-config", action="store_true", help="print the remote configuration and stop")
    parser.add_argument("--shots", default="build/web-shots")
    parser.add_argument("--only", action="append", help="run only these scenarios (and those before them)")
    options = parser.parse_args()
    if options.remote_config:
        print(json.dumps(REMOTE_CONFIG))
        return 0
    if not options.url:
        parser.error("the page's URL is needed")
    os.makedirs(options.shots, exist_ok=True)
    scenarios = SCENARIOS
    if options.only:
        last = max(i for i, s in enumerate(SCENARIOS) if s.__name__ in options.only)
        scenarios = SCENARIOS[:last + 1]
    passed = failed = 0
    browser = Browser()
    try:
        page = Page(browser, options.url, options.shots)
        for scenario in scenarios:
            began = time.time()
            try:
                scenario(page)
                passed += 1
                print("PASS %s (%.1f s): %s" % (scenario.__name__, time.time() - began, " ".join(scenario.__doc__.split())),
                      flush=True)
            except (Failure, DevToolsError) as problem:
                failed += 1
                print("FAIL %s: %s" % (scenario.__name__, problem), flush=True)
                try:
                    page.browser.send("Page.captureScreenshot")  # the page still answers
                except DevToolsError:
                    traceback.print_exc()
                    break
                # Later scenarios start from the menu or reload the page.
                page.open()
                page.wait_until(lambda: page.active("Canvas/StartPanel/PlayButton"), 40, "the start panel")
                page.tap_object("Canvas/StartPanel/PlayButton")
                page.wait_until(lambda: page.active("Canvas/MenuPanel"), 10, "the menu")
        for event in browser.events:
            if event.get("method") == "Runtime.exceptionThrown":
                print("page error: %s" % event["params"]["exceptionDetails"].get("text"), flush=True)
    finally:
        browser.close()
    print("Screenshots in %s" % options.shots)
    print("web: %d passed, %d failed" % (passed, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
