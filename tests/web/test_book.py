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


def differing(a, b):
    """The share of pixels where any channel differs by more than a faint edge would."""
    diff = ImageChops.difference(a, b).convert("L").point(lambda v: 255 if v > 48 else 0)
    return diff.histogram()[255] / (a.width * a.height)


def look(name):
    return Image.open(os.path.join(LOOK, name)).convert("RGB")


def rect(page, widget):
    """A control's declared box on its page: (x, y, width, height)."""
    root = ET.parse(os.path.join(PAGES, f"unit{page}.ui")).getroot()
    for w in root.iter("widget"):
        if w.get("name") == widget:
            r = w.find("property[@name='geometry']/rect")
            return tuple(int(r.find(k).text) for k in ("x", "y", "width", "height"))
    raise KeyError(f"page {page} has no {widget}")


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

    def press(self, page, widget):
        x, y, w, h = rect(page, widget)
        self.browser.click(LEFT + x + w // 2, self.top + y + h // 2)

    def contents(self, entry):
        """Picks an entry of the strip's contents menu: its list opens below the bar."""
        b = self.browser
        b.click(LEFT + 52, STRIP_TOP + 8)
        b.click(LEFT + 80, STRIP_TOP + 32 + 25 * entry)

    def open_exercises_of_chapter_1(self):
        self.contents(0)
        self.shows("page02.png", "page 2, chapter 1's first")
        self.press(2, "Button2")
        self.shows("page03.png", "page 3, its exercises")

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
        self.open_exercises_of_chapter_1()
        b = self.browser
        box = self.region(3, "Label3", size=(90, 20))
        right = look("page03-right.png").crop(box)
        wrong = look("page03-wrong.png").crop(box)
        self.assertGreater(differing(right, wrong), 0.05, "the verdicts must look different")

        def verdict_is(reference):
            shot = self.client(b.screenshot(), self.top).crop(box)
            return differing(shot, reference) < GLYPH_EDGES

        self.press(3, "Edit7")
        b.type("2")
        wait_for("«не верно» for a wrong answer", lambda: verdict_is(wrong))
        b.key("Backspace", vk=8)
        b.type("1")
        wait_for("«верно» for the right one", lambda: verdict_is(right))

    def test_typed_text_survives_closing_the_page(self):
        self.open_exercises_of_chapter_1()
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
        self.open_exercises_of_chapter_1_keeping_text(typed, box)

    def open_exercises_of_chapter_1_keeping_text(self, typed, box):
        self.contents(0)
        self.shows("page02.png", "page 2 again")
        self.press(2, "Button2")
        wait_for("page 3 with what was typed", lambda: differing(
            self.client(self.browser.screenshot(), self.top).crop(box), typed) < GLYPH_EDGES)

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
