#!/usr/bin/env python3
"""The viewer's pages in a real browser: headless Chromium follows a viewer that follows the race
server's emulator, all on loopback.

usage: paginas.py BIN_DIR [SCREENSHOT_DIR]
"""
import json
import os
import shutil
import socket
import subprocess
import sys
import tempfile
import time
import urllib.request

from selenium import webdriver
from selenium.webdriver.chrome.options import Options
from selenium.webdriver.chrome.service import Service


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def wait_for(what, timeout, step=0.05):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        value = what()
        if value:
            return value
        time.sleep(step)
    return what()


def get_json(url):
    try:
        with urllib.request.urlopen(url, timeout=5) as answer:
            return json.load(answer)
    except OSError:
        return None


def browser(profile, width, height):
    options = Options()
    for flag in ("--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
                 "--disable-background-networking", "--disable-component-update", "--disable-sync",
                 f"--user-data-dir={profile}", f"--window-size={width},{height}",
                 "--hide-scrollbars"):
        options.add_argument(flag)
    options.binary_location = "/usr/bin/chromium"
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    driver.set_window_size(width, height)
    return driver


def pixel(png, x, y):
    return subprocess.run(["convert", png, "-format", f"%[pixel:p{{{x},{y}}}]", "info:"],
                          capture_output=True, text=True).stdout.strip()


def lap_time(seconds):
    if not seconds or seconds <= 0:
        return ""
    m = int(seconds // 60)
    return f"{m}:{seconds - m * 60:06.3f}" if m > 0 else f"{seconds:.3f}"


def monitor_ms(seconds):
    # To the millisecond with halves to even, as the window rounds.
    ms, rest = divmod(round(abs(seconds) * 1e6), 1000)
    return (ms + 1 if rest > 500 or (rest == 500 and ms % 2) else ms) % 86400000


def monitor_mean(c):
    # The window's mean is the race time, whole milliseconds in a day fraction, over the laps; the
    # double it rounds decides which way a half millisecond goes.
    day = 86400000
    mean = round(c["tiempoTotal"] * 1000) / day / c["vueltas"] if c["vueltas"] > 0 else 0
    if abs(mean * 86400 - c["media"]) > 1e-6:
        return monitor_ms(c["media"])
    return round(mean * day)


def monitor_minutes(seconds, ms=None):
    ms = monitor_ms(seconds) if ms is None else ms
    return f"{ms // 60000 % 60:02d}:{ms // 1000 % 60:02d}.{ms % 1000:03d}"


def monitor_time(seconds, ms=None):
    ms = monitor_ms(seconds) if ms is None else ms
    return f"{ms // 1000}.{ms % 1000:03d}" if ms < 60000 else monitor_minutes(seconds, ms)


def monitor_row(c, estimate):
    """A competitor's cells on the Monitor page with its columns as shipped, as the competitors
    list writes them."""
    empty = "--:--.---"
    laps = c["vueltas"] != 0
    return [str(c["posicion"]) if c["posicion"] and laps else "-", c["nombre"].rstrip(),
            str(c["vueltas"]) if laps else "-",
            monitor_minutes(c["tiempoTotal"]) if c["tiempoTotal"] > 0 else empty, c["diff"], c["gap"],
            monitor_time(c["ultimaVuelta"]) if c["ultimaVuelta"] > 0 else empty,
            f"{monitor_time(c['mejorVuelta'])} ({c['vueltaMejor']:02d})" if c["mejorVuelta"] > 0 else empty,
            monitor_time(c["media"], monitor_mean(c)) if c["media"] > 0 else empty, str(estimate)]


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def german_pages(bin_dir, work, env, shots):
    """A viewer that speaks German serves its pages in German; its phone page does not scroll
    sideways with the longer words."""
    settings = os.path.join(work, "german")
    os.makedirs(settings)
    with open(os.path.join(settings, "tarvel.ini"), "w", encoding="utf-8") as ini:
        ini.write("[CONFIGURACION]\nIdioma=de_DE\n")
    web_port = free_port()
    sample = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "samples",
                          "sample-race.dat")
    viewer = subprocess.Popen([os.path.join(bin_dir, "quenlap"), "--web", str(web_port), sample],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                              env=dict(env, QUENLAP_CONFIG_DIR=settings))
    driver = None
    try:
        base = f"http://127.0.0.1:{web_port}"
        races = wait_for(lambda: get_json(base + "/api/races"), 60, 0.2)
        check(races, "the German viewer's web server did not answer")
        driver = browser(os.path.join(work, "german-phone"), 360, 740)
        driver.get(f"{base}/race/{races[0]['id']}/")
        heads = lambda: driver.execute_script(
            "return [...document.querySelectorAll('th')].map(th => th.textContent)")
        check(wait_for(lambda: "Fahrer" in heads(), 10), f"the table heads are not German: {heads()}")
        check(wait_for(lambda: driver.execute_script(
            "return document.querySelectorAll('#rows tr').length") > 0, 10), "no standings")
        check(driver.execute_script("return document.documentElement.lang") == "de",
              "the page does not say it is German")
        check(driver.find_element("id", "state").text == "Beendet",
              f"the race's state is not German: {driver.find_element('id', 'state').text}")
        width = driver.execute_script("return document.documentElement.scrollWidth")
        check(width <= 360, f"the German phone page is {width} px wide")
        if shots:
            driver.save_screenshot(os.path.join(shots, "standings-360x740-de.png"))
            driver.set_window_size(1920, 1080)
            driver.get(f"{base}/race/{races[0]['id']}/monitor")
            time.sleep(1.5)
            driver.save_screenshot(os.path.join(shots, "monitor-1920x1080-de.png"))
    finally:
        if driver:
            driver.quit()
        viewer.kill()
        viewer.wait()


def main():
    bin_dir = sys.argv[1]
    shots = sys.argv[2] if len(sys.argv) > 2 else None
    work = tempfile.mkdtemp(prefix="quenlap-pages-")
    env = dict(os.environ, HOME=work, QT_QPA_PLATFORM="offscreen", LC_ALL="C.UTF-8",
               ASAN_OPTIONS="detect_leaks=0")
    race_port, web_port = free_port(), free_port()
    sim = subprocess.Popen([os.path.join(bin_dir, "quenlap-sim"), "tarvel", "--port", str(race_port),
                            "--speed", "2", "--generate", "8,1,11"],
                           stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, env=env)
    viewer = None
    drivers = []
    try:
        time.sleep(1)
        viewer = subprocess.Popen([os.path.join(bin_dir, "quenlap"), "-c", f"127.0.0.1:{race_port}",
                                   "--web", str(web_port)],
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=env)
        base = f"http://127.0.0.1:{web_port}"
        races = wait_for(lambda: get_json(base + "/api/races"), 60, 0.2)
        check(races, "the viewer's web server did not answer")
        race = f"{base}/race/{races[0]['id']}"
        api = f"{base}/api/race/{races[0]['id']}"

        phone = browser(os.path.join(work, "phone"), 360, 740)
        drivers.append(phone)
        phone.get(race + "/")
        laps_on_page = lambda: phone.execute_script(
            "return window.quenlapRace ? window.quenlapRace.laps.length : -1")

        # A lap the race server sends is on the page within a second.
        wait_for(lambda: (get_json(api) or {}).get("laps"), 30, 0.1)
        for _ in range(5):
            before = len(get_json(api)["laps"])
            arrived = wait_for(lambda: len(get_json(api)["laps"]) > before, 20, 0.02)
            check(arrived, "no lap arrived from the race server")
            wanted = len(get_json(api)["laps"])
            check(wait_for(lambda: laps_on_page() >= wanted, 1.0, 0.02),
                  "a lap took more than a second to reach the page")

        # A page whose connection is cut catches up, nothing missing, nothing twice.
        phone.execute_script("window.quenlapRace.socket.close()")
        time.sleep(1.5)
        wait_for(lambda: get_json(api)["state"] == "finished", 120, 0.5)
        time.sleep(2)
        final = get_json(api)
        check(wait_for(lambda: laps_on_page() == len(final["laps"]), 10),
              f"after a cut the page has {laps_on_page()} laps, the viewer {len(final['laps'])}")
        keys = phone.execute_script(
            "return window.quenlapRace.laps.map(l => l.numero + '/' + l.vuelta)")
        check(len(keys) == len(set(keys)), "a lap is twice on the page")

        # The standings on the page are the export of the race copy, which the API names without
        # its folder ("Datos" beside the program).
        copy = os.path.join(bin_dir, "Datos", final["file"])
        check(os.path.basename(final["file"]) == final["file"] and os.path.isfile(copy),
              f"the API names the copy {final['file']!r}, not the name of a file in Datos")
        exported = json.loads(subprocess.run(
            [os.path.join(bin_dir, "quenlap-cli"), "export", "--format", "json", copy],
            capture_output=True, text=True, env=env, check=True).stdout)
        expected = [[str(c["posicion"]), str(c["numero"]), c["nombre"].strip(), str(c["vueltas"]),
                     lap_time(c["ultimaVuelta"]), c["diff"]]
                    for c in exported["competitors"]]
        rows = phone.execute_script("""return [...document.querySelectorAll('#rows tr')].map(
            tr => [0, 1, 2, 3, 4, 6].map(i => tr.children[i].firstChild
                                                 ? tr.children[i].firstChild.textContent.trim() : ''))""")
        check(rows == expected, f"standings differ from the export:\n{rows}\n{expected}")
        if shots:
            phone.save_screenshot(os.path.join(shots, "standings-360x740.png"))

        # The scoreboard over a picture: its background is transparent.
        wide = browser(os.path.join(work, "wide"), 1920, 1080)
        drivers.append(wide)
        wide.execute_cdp_cmd("Emulation.setDefaultBackgroundColorOverride",
                             {"color": {"r": 0, "g": 0, "b": 0, "a": 0}})
        wide.get(race + "/scoreboard")
        wait_for(lambda: wide.execute_script("return document.querySelectorAll('.cell').length") > 2, 10)
        shot = os.path.join(work, "scoreboard.png")
        wide.save_screenshot(shot)
        check(pixel(shot, 1900, 1060).endswith(",0)") or pixel(shot, 1900, 1060) == "none",
              f"the scoreboard's background is not transparent: {pixel(shot, 1900, 1060)}")
        # The cells' black and their frame as the scoreboard renderer paints them.
        rendered = os.path.join(work, "rendered.png")
        subprocess.run([os.path.join(bin_dir, "quenlap-cli"), "render", "scoreboard", "--output",
                        rendered, copy], capture_output=True, env=env, check=True)
        rendered_height = int(subprocess.run(["convert", rendered, "-format", "%h", "info:"],
                                             capture_output=True, text=True).stdout)
        page_height = round(wide.execute_script(
            "return document.getElementById('strip').getBoundingClientRect().height"))
        opaque = lambda colour: colour.replace("srgba", "srgb").replace(",1)", ")")
        for (rx, ry), (px, py) in (((0, 0), (0, 0)), ((2, rendered_height - 3), (2, page_height - 3))):
            check(opaque(pixel(shot, px, py)) == opaque(pixel(rendered, rx, ry)),
                  f"the page's {pixel(shot, px, py)} at ({px}, {py}) is the renderer's "
                  f"{pixel(rendered, rx, ry)} at ({rx}, {ry})")
        scroll = wide.execute_script(
            "return [document.documentElement.scrollWidth, document.documentElement.scrollHeight]")
        check(scroll[0] <= 1920 and scroll[1] <= 1080, "the scoreboard scrolls")
        # The strip is the window's to the pixel: its size, its logo picture, its position boxes.
        rendered_width = int(subprocess.run(["convert", rendered, "-format", "%w", "info:"],
                                            capture_output=True, text=True).stdout)
        page_width = round(wide.execute_script(
            "return document.getElementById('strip').getBoundingClientRect().width"))
        check((page_width, page_height) == (rendered_width, rendered_height),
              f"the page's strip is {page_width}x{page_height}, the window's "
              f"{rendered_width}x{rendered_height}")
        layout = get_json(base + "/api/scoreboard/layout")
        column, line = layout["column"], layout["line"]
        logo = f"{column - 4}x{line - 2}+2+2"
        differing = subprocess.run(
            ["compare", "-metric", "AE", "(", shot, "-crop", logo, "+repage", "-alpha", "off", ")",
             "(", rendered, "-crop", logo, "+repage", ")", "null:"],
            capture_output=True, text=True).stderr.strip()
        check(differing == "0", f"the page's logo differs from the window's in {differing} pixels")
        for cell in (2, 3):  # the leader's box is red, the next one's grey
            x, y = (cell - 1) * column + layout["legend"] + 3, line - 2
            check(opaque(pixel(shot, x, y)) == opaque(pixel(rendered, x, y)),
                  f"position box {cell - 1}: the page's {pixel(shot, x, y)} at ({x}, {y}) is the "
                  f"renderer's {pixel(rendered, x, y)}")
        # Finished, every competitor waits: its race time in minutes, seconds and tenths, in red.
        seconds = lambda t: f"{round(t * 1000) // 1000 % 60:02d}.{round(t * 1000) % 1000:03d}"
        minutes = lambda t: f"{round(t * 1000) // 60000 % 60:02d}:{seconds(t)}"[:7]
        second_lines = wide.execute_script("""return Object.fromEntries(
            [...document.querySelectorAll('.competitor')].map(c => [c.dataset.numero,
              [c.querySelector('.laps').textContent, c.querySelector('.time').textContent,
               getComputedStyle(c.querySelector('.time')).color]]))""")
        expected_lines = {str(c["numero"]): [f" {c['vueltas']}L - ", minutes(c["tiempoTotal"]),
                                             "rgb(255, 0, 0)"] for c in exported["competitors"]}
        check(second_lines == expected_lines,
              f"second lines differ from the window's:\n{second_lines}\n{expected_lines}")
        if shots:
            picture = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                   "samples", "oval.png")
            subprocess.run(["convert", picture, "-resize", "1920x1080!", shot, "-composite",
                            os.path.join(shots, "scoreboard-1920x1080.png")], check=True)
            wide.set_window_size(1280, 720)
            wide.get(race + "/scoreboard?vertical=1&max=4")
            time.sleep(1.5)
            wide.save_screenshot(os.path.join(shots, "scoreboard-1280x720-vertical.png"))
            wide.set_window_size(1920, 1080)

        # The monitor: the window's captions, and the rows' cells as the window writes them.
        wide.get(race + "/monitor")
        captions = lambda: wide.execute_script(
            "return [...document.querySelectorAll('#titulos span')].map(s => s.textContent)")
        check(wait_for(lambda: captions() == ["P", "NAME", "LAPS", "TIME", "DIFF", "GAP", "LAST",
                                              "BEST", "MEAN", "EST"], 10),
              f"the monitor's captions are {captions()}")
        cells = lambda: wide.execute_script("""return [...document.querySelectorAll('#filas .fila')]
            .map(f => [...f.querySelectorAll('.celda')].map(c => c.textContent))
            .filter(r => r.length)""")
        # A copy has no race length: the estimate is the viewer's, who knew it.
        estimates = {c["numero"]: c["vueltasEstimadas"] for c in get_json(api)["competitors"]}
        wanted = [monitor_row(c, estimates[c["numero"]]) for c in exported["competitors"]]
        # The leader's and the fastest lap's rows blink off for a moment as the page opens.
        check(wait_for(lambda: cells() == wanted, 10),
              f"the monitor's rows differ from the export:\n{cells()}\n{wanted}")
        scroll = wide.execute_script(
            "return [document.documentElement.scrollWidth - innerWidth,"
            " document.documentElement.scrollHeight - innerHeight]")
        check(scroll == [0, 0], f"the monitor scrolls by {scroll}")
        if shots:
            for width, height in ((1920, 1080), (1280, 720)):
                wide.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                     {"width": width, "height": height, "deviceScaleFactor": 1,
                                      "mobile": False})
                time.sleep(0.5)
                wide.save_screenshot(os.path.join(shots, f"monitor-{width}x{height}.png"))
        german_pages(bin_dir, work, env, shots)
        print("pages: all checks passed")
        return 0
    except Failure as failure:
        print(f"pages: FAIL: {failure}")
        return 1
    finally:
        for driver in drivers:
            driver.quit()
        for process in (viewer, sim):
            if process:
                process.kill()
                process.wait()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
