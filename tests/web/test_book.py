"""The browser build in headless Chromium at 1366 x 768: what the student sees and does."""

import os
import unittest
import xml.etree.ElementTree as ET

from PIL import Image, ImageChops

from browser import Chromium, Server, wait_for

BUILD = os.environ["ZUMMARIT_WEB"]
LOOK = os.environ["ZUMMARIT_LOOK"]
PAGES = os.environ["ZUMMARIT_PAGES"]

# The windows' client areas as the book declares them; the page's canvas is Qt's screen.
LEFT = 20
STRIP_TOP = 29
PAGE_SIZE = (876, 620)
# The browser draws glyph edges a little differently from the offscreen platform: a share of
# pixels that differ clearly from the native picture, well below that of any wrong content.
GLYPH_EDGES = 0.04
# A control's box or a verdict is drawn as natively (measured: no pixel differs clearly); a few
# pixels of it, less than a letter or a tick.
CONTROL_EDGES = 0.005


def differing(a, b):
    """The share of pixels where any channel differs by more than a faint edge would."""
    diff = ImageChops.difference(a, b).convert("L").point(lambda v: 255 if v > 48 else 0)
    return diff.histogram()[255] / (a.width * a.height)


def look(name):
    return Image.open(os.path.join(LOOK, name)).convert("RGB")


def declared(page, widget):
    """A control of a page's .ui and its box on the page, (x, y, width, height), inside
    whatever holds it."""
    def within(parent, left, top):
        for w in parent.findall("widget"):
            r = w.find("property[@name='geometry']/rect")
            x, y, width, height = (int(r.find(k).text) for k in ("x", "y", "width", "height"))
            if w.get("name") == widget:
                return w, (left + x, top + y, width, height)
            found = within(w, left + x, top + y)
            if found:
                return found
        return None

    found = within(ET.parse(os.path.join(PAGES, f"unit{page}.ui")).getroot().find("widget"), 0, 0)
    if not found:
        raise KeyError(f"page {page} has no {widget}")
    return found


def rect(page, widget):
    return declared(page, widget)[1]


def item_spot(page, group, index):
    """A spot on a choice group's item, by its indicator: the items share the group's height
    below its frame line (half a 17 px line and 4 px down) evenly."""
    element, (x, y, w, h) = declared(page, group)
    count = len(element.findall("property[@name='items']/stringlist/string"))
    frame = 17 // 2 + 4
    return x + 10, y + frame + (h - frame) * (2 * index + 1) // (2 * count)


# How a student reaches an exercise page: a chapter's entry of «Содержание», then Forward on
# each page before it.
ROUTES = {3: (0, [2]), 28: (6, [26, 27]), 62: (10, [57, 58, 59, 60, 61])}

# Exercises answered wrong, then right, as a student does it. Steps: "click W" (a control's
# middle, "click W x y" a point of it), "choose G i" (item i of a choice group), "type TEXT",
# or a key by name. Each verdict is read from the screen against the native book's pictures of
# the page answered (pageNN-wrong.png holds each exercise's «не верно», pageNN-right.png its
# «верно»), and so are the controls named last, once answered right (by mouse only: the
# keyboard's focus is drawn where the native pictures, answered by clicks, show none).
ANSWERED = {
    "1.3, a number typed": (
        3, "Label3", ["click Edit7", "type 2"], ["Backspace", "type 1"], []),
    "7.1, a choice by mouse": (
        28, "Label3", ["choose RadioGroup1 0"], ["choose RadioGroup1 3"], ["RadioGroup1"]),
    # From Button1, which the page focuses first, to the group: its first item, none chosen.
    "7.1, a choice by arrow keys": (
        28, "Label3", ["Tab", "Tab", "Down"], ["Up", "Up"], []),
    # The fragments' panel judges the boxes when its free surface is clicked.
    "7.2, boxes by mouse": (
        28, "Label6",
        ["click CheckBox1", "click CheckBox2", "click CheckBox3", "click CheckBox5",
         "click Panel1 200 136"],
        ["click CheckBox1", "click Panel1 200 136"], [f"CheckBox{i}" for i in range(1, 7)]),
    # Tab order from Button1: Button2, the group, CheckBox1, the lower row (4 to 6), CheckBox2
    # and 3, the panel.
    "7.2, boxes by keys": (
        28, "Label6",
        ["Tab"] * 7 + ["Space", "Tab", "Space", "Tab", "Space"],
        ["Shift+Tab"] * 4 + ["Space"] + ["Tab"] * 4 + ["Enter"], []),
    # The last answer in lower case, then retyped: the field is reached back with Shift+Tab
    # from Button1, where Tab from the last field went.
    "11.5, Cyrillic typed": (
        62, "Label8",
        ["click Edit4", "type 10", "Tab", "type 4", "Tab", "type аеж", "Tab", "type КРНДШ",
         "Tab", "type ВГ", "Tab", "type лоди", "Tab"],
        ["Shift+Tab", "type ЛОДИ", "Tab"], ["Edit6", "Edit7", "Edit8", "Edit9"]),
}


class Book(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.server = Server(BUILD)
        cls.browser = Chromium(1366, 768)

    @classmethod
    def tearDownClass(cls):
        cls.browser.close()
        cls.server.close()

    def setUp(self):
        self.start()

    def start(self):
        """A freshly loaded book, its title page found."""
        b = self.browser
        b.open(self.server.url)
        wait_for("the book to start", lambda: b.state() != "loading")
        self.assertEqual(b.state(), "running", b.console)
        # Where the pages' client areas stand: below the strip and its frame. Found by the title
        # page itself, which must appear as the native book draws it.
        self.top = wait_for("the title page as the native book draws it",
                            lambda: self.find(look("page01.png")))

    def find(self, reference):
        shot = self.browser.screenshot()
        best = min(range(STRIP_TOP + 20, STRIP_TOP + 80),
                   key=lambda top: differing(self.client(shot, top), reference))
        return best if differing(self.client(shot, best), reference) < GLYPH_EDGES else None

    @staticmethod
    def client(shot, top):
        return shot.crop((LEFT, top, LEFT + PAGE_SIZE[0], top + PAGE_SIZE[1]))

    def shows(self, name, what):
        """Waits until the pages' place shows the native picture name."""
        reference = look(name)
        wait_for(what, lambda: differing(self.client(self.browser.screenshot(), self.top),
                                         reference) < GLYPH_EDGES)

    def region(self, page, widget, size=None):
        """A control's box, or for a label that sizes itself to its text, one of size."""
        x, y, w, h = rect(page, widget)
        w, h = size or (w, h)
        return (x, y, x + w, y + h)

    def press(self, page, widget, at=None):
        """Clicks a control in its middle, or at a point of its own."""
        x, y, w, h = rect(page, widget)
        dx, dy = at or (w // 2, h // 2)
        self.browser.click(LEFT + x + dx, self.top + y + dy)

    def contents(self, entry):
        """Picks an entry of the strip's contents menu: its list opens below the bar."""
        b = self.browser
        b.click(LEFT + 52, STRIP_TOP + 8)
        b.click(LEFT + 80, STRIP_TOP + 32 + 25 * entry)

    def reach(self, page, arrived=None):
        """Opens an exercise page as a student does (ROUTES); arrived, if given, says when it is
        there, else its native picture."""
        entry, before = ROUTES[page]
        self.contents(entry)
        for p in before:
            self.shows(f"page{p:02}.png", f"page {p} on the way to page {page}")
            self.press(p, "Button2")
        if arrived:
            wait_for(f"page {page}", arrived)
        else:
            self.shows(f"page{page:02}.png", f"page {page}")

    def step(self, page, step):
        """One step of a row of ANSWERED."""
        verb, _, rest = step.partition(" ")
        if verb == "click":
            widget, *at = rest.split()
            self.press(page, widget, tuple(map(int, at)))
        elif verb == "choose":
            group, index = rest.split()
            x, y = item_spot(page, group, int(index))
            self.browser.click(LEFT + x, self.top + y)
        elif verb == "type":
            self.browser.type(rest)
        else:
            self.browser.press(step)

    def looks_as(self, box, reference):
        shot = self.client(self.browser.screenshot(), self.top).crop(box)
        return differing(shot, reference) < CONTROL_EDGES

    def test_title_page_whole_in_the_view(self):
        b = self.browser
        self.assertLessEqual(self.top + PAGE_SIZE[1], b.evaluate("window.innerHeight"))
        self.assertLessEqual(LEFT + PAGE_SIZE[0], b.evaluate("window.innerWidth"))
        self.assertEqual(b.evaluate("document.title"), "Зуммарит — учебник языка Паскаль")

    def test_contents_menu_back_and_forward(self):
        self.contents(1)
        self.shows("page04.png", "page 4 from «Типы данных»")
        self.press(4, "Button2")
        self.shows("page05.png", "page 5 after «Далее»")
        self.press(5, "Button1")
        self.shows("page04.png", "page 4 again after «Вернуться назад»")

    def test_exercise_verdicts(self):
        b = self.browser
        for n, (name, (page, label, wrong_steps, right_steps, shown)) in enumerate(
                ANSWERED.items()):
            with self.subTest(name):
                if n:
                    self.start()
                self.reach(page)
                box = self.region(page, label, size=(90, 20))
                right = look(f"page{page:02}-right.png")
                wrong = look(f"page{page:02}-wrong.png")
                self.assertGreater(differing(right.crop(box), wrong.crop(box)), 0.05,
                                   "the verdicts must look different")
                for s in wrong_steps:
                    self.step(page, s)
                wait_for("«не верно» for a wrong answer",
                         lambda: self.looks_as(box, wrong.crop(box)))
                for s in right_steps:
                    self.step(page, s)
                wait_for("«верно» for the right one", lambda: self.looks_as(box, right.crop(box)))
                # Off the page, so that no control is drawn as under the mouse.
                b.mouse("mouseMoved", LEFT + PAGE_SIZE[0] + 100, self.top + 100)
                for widget in shown:
                    control = self.region(page, widget)
                    wait_for(f"{widget} as the native book draws it",
                             lambda: self.looks_as(control, right.crop(control)))

    def test_typed_text_survives_closing_the_page(self):
        self.reach(3)
        b = self.browser
        box = self.region(3, "Edit1")
        empty = self.client(b.screenshot(), self.top).crop(box)
        self.press(3, "Edit1")
        b.type("жЖ")
        # Off the field, so that no text cursor blinks in the comparison.
        b.tab()
        typed = wait_for("the Cyrillic letters in the field", lambda: (
            lambda shot: shot if differing(shot, empty) > 0.05 else None)(
                self.client(b.screenshot(), self.top).crop(box)))
        # The page's title-bar ×, at the right end of the bar above its client area.
        b.click(LEFT + PAGE_SIZE[0] - 10, self.top - 10)
        self.shows("page01.png", "the title page once page 3 is closed")
        self.assertEqual(b.state(), "running", b.console)
        self.reach(3, arrived=lambda: self.looks_as(box, typed))

    def test_exit_ends_with_a_way_back(self):
        b = self.browser
        b.click(LEFT + 130, STRIP_TOP + 8)
        wait_for("the closing screen", lambda: b.state() == "ended")
        self.assertTrue(b.evaluate("!document.getElementById('again').hidden"))
        shot = b.screenshot()
        # Nothing of the book is left on the page.
        self.assertGreater(differing(self.client(shot, self.top), look("page01.png")), 0.05)
        b.evaluate("document.getElementById('again').click()")
        wait_for("the book again", lambda: b.evaluate("typeof bookState") == "string" and
                 b.state() == "running")
        wait_for("the title page again", lambda: self.find(look("page01.png")))


if __name__ == "__main__":
    unittest.main()
