"""Headless Chromium driven over the DevTools protocol, showing the browser build served
from 127.0.0.1 by a server of the test's own."""

import base64
import functools
import http.server
import io
import json
import os
import shutil
import subprocess
import tempfile
import threading
import time
import urllib.request

import websocket
from PIL import Image

# Generous: a loaded machine only makes the steps slower.
PATIENCE = 60


def wait_for(what, condition, timeout=PATIENCE, every=0.05):
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError(f"waited {timeout} s in vain for {what}")
        time.sleep(every)


# The Russian layout on the keys of a US keyboard: the key that carries each letter.
RUSSIAN = dict(zip("йцукенгшщзхъфывапролджэячсмитьбюё", "qwertyuiop[]asdfghjkl;'zxcvbnm,.`"))
PUNCTUATION = {"[": ("BracketLeft", 219), "]": ("BracketRight", 221), ";": ("Semicolon", 186),
               "'": ("Quote", 222), ",": ("Comma", 188), ".": ("Period", 190),
               "`": ("Backquote", 192), " ": ("Space", 32)}


def physical_key(ch):
    """A key of a US keyboard by what it shows unshifted: its DevTools code and virtual key."""
    if "a" <= ch <= "z":
        return f"Key{ch.upper()}", ord(ch.upper())
    if "0" <= ch <= "9":
        return f"Digit{ch}", ord(ch)
    return PUNCTUATION[ch]


def read(path):
    try:
        with open(path) as f:
            return f.read()
    except FileNotFoundError:
        return ""


class Server:
    """The build's static files over HTTP on 127.0.0.1, at a port the system picks."""

    def __init__(self, root):
        handler = functools.partial(Quiet, directory=root)
        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self.url = f"http://127.0.0.1:{self.httpd.server_address[1]}/"
        self.thread = threading.Thread(target=self.httpd.serve_forever, daemon=True)
        self.thread.start()

    def close(self):
        self.httpd.shutdown()
        self.httpd.server_close()


class Quiet(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript"}

    def log_message(self, *args):
        pass


class Chromium:
    def __init__(self, width=1366, height=768):
        self.profile = tempfile.mkdtemp(prefix="zummarit-chromium-")
        flags = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                 "--disable-background-networking", "--disable-component-update",
                 "--disable-sync", f"--user-data-dir={self.profile}",
                 "--remote-debugging-address=127.0.0.1", "--remote-debugging-port=0",
                 f"--window-size={width},{height}", "--hide-scrollbars",
                 "--force-device-scale-factor=1", "about:blank"]
        # Chromium refuses to run as root inside its sandbox.
        if os.geteuid() == 0:
            flags.insert(0, "--no-sandbox")
        self.process = subprocess.Popen(["chromium", *flags], stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        port_file = os.path.join(self.profile, "DevToolsActivePort")
        wait_for("Chromium's DevTools port", lambda: read(port_file).count("\n") >= 1)
        port = int(read(port_file).split()[0])
        targets = json.load(urllib.request.urlopen(f"http://127.0.0.1:{port}/json"))
        page = next(t for t in targets if t["type"] == "page")
        self.ws = websocket.create_connection(page["webSocketDebuggerUrl"], timeout=PATIENCE,
                                              suppress_origin=True)
        self.next_id = 0
        self.console = []
        self.call("Runtime.enable")
        self.call("Page.enable")
        self.call("Emulation.setDeviceMetricsOverride", width=width, height=height,
                  deviceScaleFactor=1, mobile=False)

    def close(self):
        try:
            self.ws.close()
        finally:
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
            shutil.rmtree(self.profile, ignore_errors=True)

    def call(self, method, **params):
        self.next_id += 1
        ident = self.next_id
        self.ws.send(json.dumps({"id": ident, "method": method, "params": params}))
        while True:
            message = json.loads(self.ws.recv())
            if message.get("method") == "Runtime.consoleAPICalled":
                self.console.append(" ".join(str(a.get("value", a.get("description", "")))
                                             for a in message["params"]["args"]))
            if message.get("method") == "Runtime.exceptionThrown":
                self.console.append(message["params"]["exceptionDetails"].get("text", ""))
            if message.get("id") == ident:
                if "error" in message:
                    raise RuntimeError(f"{method}: {message['error']}")
                return message.get("result", {})

    def evaluate(self, expression):
        result = self.call("Runtime.evaluate", expression=expression, returnByValue=True)
        return result.get("result", {}).get("value")

    def open(self, url):
        self.console.clear()
        self.call("Page.navigate", url=url)
        wait_for("the page to start loading", lambda: self.evaluate(
            "typeof bookState !== 'undefined' && document.readyState === 'complete'"))

    def state(self):
        return self.evaluate("bookState")

    def screenshot(self):
        data = self.call("Page.captureScreenshot", format="png")["data"]
        return Image.open(io.BytesIO(base64.b64decode(data))).convert("RGB")

    def mouse(self, kind, x, y, **extra):
        self.call("Input.dispatchMouseEvent", type=kind, x=x, y=y, **extra)

    def click(self, x, y):
        self.mouse("mouseMoved", x, y)
        self.mouse("mousePressed", x, y, button="left", buttons=1, clickCount=1)
        self.mouse("mouseReleased", x, y, button="left", buttons=0, clickCount=1)

    def key(self, key, code=None, vk=0, text=None, modifiers=0):
        params = {"key": key, "code": code or key, "windowsVirtualKeyCode": vk,
                  "nativeVirtualKeyCode": vk, "modifiers": modifiers}
        if text is not None:
            params.update(text=text, unmodifiedText=text)
        self.call("Input.dispatchKeyEvent", type="keyDown" if text is not None else "rawKeyDown",
                  **params)
        self.call("Input.dispatchKeyEvent", type="keyUp", **params)

    # The keys the tests press by name: DevTools' key, code, virtual key code and text.
    KEYS = {"Tab": ("Tab", "Tab", 9, None), "Backspace": ("Backspace", "Backspace", 8, None),
            "Up": ("ArrowUp", "ArrowUp", 38, None), "Down": ("ArrowDown", "ArrowDown", 40, None),
            "Space": (" ", "Space", 32, " "), "Enter": ("Enter", "Enter", 13, "\r")}

    def press(self, name):
        """A key by name, "Shift+" before it for the shifted one."""
        shift = name.startswith("Shift+")
        key, code, vk, text = self.KEYS[name.removeprefix("Shift+")]
        self.key(key, code=code, vk=vk, text=text, modifiers=8 if shift else 0)

    def tab(self, back=False):
        self.press("Shift+Tab" if back else "Tab")

    def type(self, text):
        """Types text key by key, as a keyboard does: a Cyrillic letter in the Russian layout,
        on the key (code, virtual key code) that carries it, with Shift for a capital."""
        for ch in text:
            code, vk = physical_key(RUSSIAN.get(ch.lower(), ch.lower()))
            self.key(ch, code=code, vk=vk, text=ch, modifiers=8 if ch.isupper() else 0)
