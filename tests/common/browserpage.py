#!/usr/bin/env python3
"""Opens a page in headless Chromium and waits until its text contains every given text.
Prints {"found": bool, "text": the page's text, "log": its console's messages} as one JSON line.
Usage: browserpage.py URL TIMEOUT_SECONDS TEXT..."""
import json
import sys
import tempfile
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service


def main():
    url, timeout, wanted = sys.argv[1], float(sys.argv[2]), sys.argv[3:]
    with tempfile.TemporaryDirectory() as profile:
        options = webdriver.ChromeOptions()
        options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
        options.binary_location = "/usr/bin/chromium"
        for flag in ("--headless", "--no-sandbox", "--disable-gpu", "--disable-quic",
                     "--no-first-run", "--disable-background-networking",
                     "--disable-component-update", "--disable-sync",
                     "--user-data-dir=" + profile, "--window-size=1280,720"):
            options.add_argument(flag)
        driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
        try:
            driver.get(url)
            end = time.monotonic() + timeout
            text = ""
            while True:
                text = driver.execute_script("return document.body ? document.body.innerText : ''")
                if all(piece in text for piece in wanted) or time.monotonic() > end:
                    break
                time.sleep(0.1)
            log = [entry.get("message", "") for entry in driver.get_log("browser")]
            print(json.dumps({"found": all(piece in text for piece in wanted), "text": text,
                              "log": log}), flush=True)
        finally:
            driver.quit()


if __name__ == "__main__":
    main()
