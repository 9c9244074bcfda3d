"""What Orca says while a student uses the book with the keyboard alone: the chapter and place
of each page it arrives on, the contents menu opened with F10 from any window, the verdict of
an exercise of every kind as soon as it is shown, the same verdict again included, and what
its flat review reads of pages reached by Forward, from the top to the bottom, before and
after an answer.

Run by orca.sh in a display and a session bus of its own, in the session's language:
    spoken.py PATH-TO-zummarit ORCA-LOG
Orca writes its debug log to a terminal of ours, line by line; its SPEECH OUTPUT lines are
what it spoke (speech-dispatcher, silent here, gets exactly these)."""

import functools
import gettext
import json
import os
import pty
import re
import subprocess
import sys
import threading
import time

print = functools.partial(print, flush=True)  # noqa: A001  (ctest shows it as it comes)
from checks import Checks  # noqa: E402

book_path, log_path = sys.argv[1], sys.argv[2]
here = os.path.dirname(os.path.abspath(__file__))
check = Checks("orca")
SECONDS = 90  # for each thing to be said: generous on a loaded machine, never a fixed pause

# Orca speaks the session's language: its own messages from its catalogue, the names of roles
# from at-spi2-core's (English where the session is).
orca_words = gettext.translation("orca", fallback=True)
role_words = gettext.translation("at-spi2-core", fallback=True)


def role(name):
    return re.escape(role_words.gettext(name))


def finish():
    code = check.summary()
    for p in (book, orca):
        if p and p.poll() is None:
            p.terminate()
            try:
                p.wait(timeout=20)
            except subprocess.TimeoutExpired:
                p.kill()
    sys.exit(code)


def fatal(what):
    check(False, what)
    finish()


# Orca's debug log goes to a terminal, so that Python writes it line by line.
lock = threading.Lock()
log_text = []  # the log not yet read for utterances
log_chunks = []  # the whole log, as it came
master, slave = pty.openpty()
orca = subprocess.Popen(["orca", "--debug-file=/dev/stdout"], stdin=subprocess.DEVNULL,
                        stdout=slave, stderr=slave, close_fds=True)
os.close(slave)
book = None


def read_log():
    with open(log_path, "w", encoding="utf-8", errors="replace") as out:
        while True:
            try:
                chunk = os.read(master, 65536)
            except OSError:
                return
            if not chunk:
                return
            text = chunk.decode("utf-8", errors="replace").replace("\r\n", "\n")
            out.write(text)
            out.flush()
            with lock:
                log_text.append(text)
                log_chunks.append(text)


threading.Thread(target=read_log, daemon=True).start()

# What Orca says of its own is followed by its voice ("{…}"), a flat review line by a list of
# voices ("[{…}]").
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*?)'(?: voice=[^{\s]*)? ?\[?\{", re.S)


def utterance(match):
    # A long utterance is continued on lines indented under the time stamp.
    return re.sub(r"\n {18}", "\n", match.group(1))


spoken = []  # what Orca said so far, in order
unread = ""  # the log not parsed yet, from an utterance whose end has not come


def utterances():
    global unread
    with lock:
        unread += "".join(log_text)
        log_text.clear()
    end = 0
    for m in SPEECH.finditer(unread):
        spoken.append(utterance(m))
        end = m.end()
    rest = unread[end:]
    start = rest.rfind("SPEECH OUTPUT: '")
    unread = rest[start:] if start >= 0 else ""
    return spoken


def wait_said(pattern, since, what):
    """Waits until Orca has said something matching pattern after utterance number since;
    returns all it said from there up to and including that."""
    rx = re.compile(pattern, re.S)
    deadline = time.monotonic() + SECONDS
    while True:
        said = utterances()
        for i in range(since, len(said)):
            if rx.search(said[i]):
                return said[since:i + 1]
        if orca.poll() is not None:
            fatal(f"Orca ended (exit {orca.returncode}) before saying {what}")
        if time.monotonic() > deadline:
            print(f"  Orca said meanwhile: {said[since:]}", file=sys.stderr)
            return None
        time.sleep(0.1)


def verdict(exercise, text):
    """What Orca says when a verdict is shown: the notification the window shows with it."""
    return rf"^{role('notification')} Упражнение {re.escape(exercise)}: {text}\.$"


def mark():
    return len(utterances())


def keys(*names):
    for name in names:
        subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=True)


def expect(pattern, since, what):
    said = wait_said(pattern, since, what)
    check(said is not None, f"Orca says {what}")
    if said:
        print(f"{what}: «{said[-1]}»")
    return said


def go(keys_pressed, caption, chapter, place, of, page, focus=False):
    """Keys that show a page: Orca names its window with the chapter and place, and then (with
    focus) the button the focus is on. Returns the window's name."""
    since = mark()
    keys(*keys_pressed)
    name = f"{caption}. Глава {chapter}, страница {place} из {of}"
    said = expect(rf"^{re.escape(name)} {role('frame')}\.$", since, f"page {page}")
    if focus and said:
        # Flat review reads the window of the object Orca tracks: the page, from then on.
        expect(rf" {role('push button')}\.$", since + len(said), f"the focus on page {page}")
    return name


def contents(entry, caption, chapter, of, page):
    """F10 opens the contents list on its first entry; the entry'th one opens a chapter."""
    press("F10", r"^Структура программы\.?$", "the first entry of the contents menu")
    return go(["Down"] * entry + ["Return"], caption, chapter, 1, of, page)


def press(key, pattern, what):
    since = mark()
    keys(key)
    return expect(pattern, since, what)


def answer(text, pattern, what, leave="Tab"):
    """Types into the focused field and leaves it."""
    since = mark()
    if text:
        subprocess.run(["xdotool", "type", "--delay", "60", text], check=True)
    keys(leave)
    return expect(pattern, since, what)


def review(key, name):
    """Presses a flat review key; returns what Orca said for it, nothing where it could not
    move, as the debug log records the command (its key's name in the log is name); None if
    Orca never took the key."""
    with lock:
        start = len(log_chunks)
    keys(key)
    command = re.compile(rf"vvvvv CONSUME ATSPI_KEY_PRESSED_EVENT: '{name}' .*?\n(.*?)"
                         rf"\^\^\^\^\^ CONSUME ATSPI_KEY_PRESSED_EVENT: '{name}'", re.S)
    deadline = time.monotonic() + SECONDS
    while True:
        with lock:
            text = "".join(log_chunks[start:])
        if m := command.search(text):
            return [utterance(s) for s in SPEECH.finditer(m.group(1))]
        if orca.poll() is not None:
            fatal(f"Orca ended (exit {orca.returncode}) in flat review")
        if time.monotonic() > deadline:
            return None
        time.sleep(0.05)


def flat_review():
    """Flat review of the window in front from its top (Orca+KP_7: KP_Insert is the Orca key
    of the desktop layout) line by line (KP_9) until it can go no further; the lines said."""
    lines = review("KP_Insert+KP_Home", "KP_Home")
    if lines is None:
        check(False, "Orca takes the key that starts flat review at the top")
        return []
    for _ in range(200):  # a page has fewer than 60 lines
        said = review("KP_Page_Up", "KP_Page_Up")
        if said is None:
            check(False, "Orca takes the key of flat review's next line")
        if not said:
            break
        lines += said
    return lines


def simplified(text):
    return " ".join(text.split())


VERDICTS = ("верно", "не верно")


def reads_whole(window, page, when):
    """Flat review from the top to the bottom speaks every text of the page that a screen
    reader just started gets, each a whole zone of its line; the texts proper (labels and
    pictures) in the page's reading order. Choice items, check boxes, buttons and verdicts
    are read where they stand, beside the texts. Returns the lines said."""
    fresh = subprocess.run(["/usr/bin/python3", os.path.join(here, "texts.py"), window],
                           capture_output=True, text=True)
    texts = json.loads(fresh.stdout) if fresh.returncode == 0 else []
    check(texts, f"page {page}: its texts read afresh over AT-SPI {fresh.stderr}")
    lines = flat_review()
    heard = " " + " ".join(simplified(line) for line in lines) + " "
    at, skipped, unordered = 0, [], []
    for kind, text in texts:
        zone = f" {simplified(text)} "
        if zone not in heard:
            skipped.append(f"{kind} «{text}»")
        elif kind in ("label", "image") and text not in VERDICTS:
            found = heard.find(zone, at)
            if found < 0:
                unordered.append(f"{kind} «{text}»")
            else:
                at = found + len(zone) - 1
    check(not skipped, f"page {page} {when}: flat review speaks all its {len(texts)} texts; "
          f"not: {skipped}")
    check(not unordered, f"page {page} {when}: flat review speaks its texts in reading order; "
          f"out of order: {unordered}")
    print(f"page {page} {when}: flat review read {len(texts) - len(skipped)} of {len(texts)} "
          f"texts in {len(lines)} lines")
    return lines


def reviews_verdict(lines, page, verdict_text):
    """The verdict shown stands in a line of flat review, a zone of its own («верно» is not
    the end of «не верно»)."""
    zone = re.compile(rf"(^| )(?<!не ){verdict_text}( |$)")
    check(any(zone.search(simplified(line)) for line in lines),
          f"page {page}: flat review reaches the verdict «{verdict_text}»: {lines}")


if wait_said(rf"^{re.escape(orca_words.gettext('Screen reader on.'))}$", 0,
             "that it runs") is None:
    fatal("Orca did not start")

since = mark()
book_log = open(os.path.join(os.path.dirname(log_path), "book.log"), "w")
book = subprocess.Popen([book_path], stdout=book_log, stderr=subprocess.STDOUT)
# The title page comes up and at once hands the activation on to the menu strip.
if expect(rf"^Зуммарит: (титульный лист|меню) {role('frame')}\.$", since,
          "the book's first window") is None:
    fatal("the book never came up in Orca")

# F10 on the title page opens the contents list, read entry by entry.
press("F10", r"^Структура программы\.?$", "the first entry of the contents menu")
press("Down", r"^Типы данных\.?$", "the next entry")
go(["Up", "Return"], "Структура программы", 1, 1, 2, 2)

# Page 3, exercise 1.2: a number list of six fields, judged each time one is left.
go(["space"], "Структура программы", 1, 2, 2, 3)  # Forward comes first on page 2
for digit in "46135":
    answer(digit, rf"{role('text')}\.$", "the next field")
answer("2", verdict("1.2", "верно"), "a right number list")
keys("shift+Tab", "ctrl+a")
answer("3", verdict("1.2", "не верно"), "a wrong number list")
keys("shift+Tab", "ctrl+a")
answer("4", verdict("1.2", "не верно"), "the same verdict again, for a new answer")

# F10 on a page, and Escape: back on that page.
press("F10", r"^Структура программы\.?$", "the contents menu opened from a page")
go(["Escape"], "Структура программы", 1, 2, 2, 3)

# Chapter 5 from the contents, then by Forward: flat review is the way to hear a page's texts
# (Tab reaches only its controls). Page 21: an example with its program, each line with its
# comment; page 16: three exercises, read again after one is answered.
contents(4, "Линейный алгоритм", 5, 4, 15)
reads_whole(go(["space"], "Линейный алгоритм", 5, 2, 4, 21, focus=True), 21, "reached by Forward")
page16 = go(["Tab", "space"], "Линейный алгоритм", 5, 3, 4, 16, focus=True)
reads_whole(page16, 16, "reached by Forward")
keys("Tab", "Tab")  # Back, Forward, then exercise 5.1's group
press("Down", verdict("5.1", "не верно"), "a wrong choice on page 16")
reviews_verdict(reads_whole(page16, 16, "after an answer"), 16, "не верно")

# F10 on a page: chapter 6, then page by page to its exercises (page 18 has only Forward;
# Back comes first on the others).
contents(5, "Условный оператор", 6, 6, 18)
go(["space"], "Условный оператор", 6, 2, 6, 19)
go(["Tab", "Return"], "Условный оператор", 6, 3, 6, 20)  # Enter works as Space does
for page, place in ((22, 4), (23, 5)):
    go(["Tab", "space"], "Условный оператор", 6, place, 6, page)

# Page 23: Back, Forward, then exercise 6.1's group, 6.2's field, 6.3's four fields, 6.4's group.
keys("Tab", "Tab", "Tab")
answer("3 ", verdict("6.2", "не верно"), "a wrong text match")
keys("shift+Tab", "ctrl+a")
answer("3", verdict("6.2", "верно"), "a right text match")
for text in ("7", "9", "2"):
    answer(text, rf"{role('text')}\.$", "the next field of the group")
answer("116", verdict("6.3", "верно"), "right grouped fields")
# Focus is on exercise 6.4's group now: the arrow keys choose.
press("Down", verdict("6.4", "не верно"), "a wrong choice")
press("Down", verdict("6.4", "верно"), "a right choice")

# Chapter 7, page 28: exercise 7.2 with the keyboard alone.
contents(6, "Оператор выбора", 7, 4, 26)
reads_whole(go(["space"], "Оператор выбора", 7, 2, 4, 27, focus=True), 27, "reached by Forward")
page28 = go(["Tab", "space"], "Оператор выбора", 7, 3, 4, 28)
# Button1, Button2, RadioGroup1, then the boxes: 1, 4, 5, 6, 2, 3, then the panel.
keys("Tab", "Tab", "Tab")
for _ in range(2):
    keys("Tab")  # CheckBox4, CheckBox5
since = mark()
keys("space")  # ticks CheckBox5
expect(rf"^{re.escape(orca_words.pgettext('checkbox', 'checked'))}$|{role('check box')}", since,
       "a ticked box")
keys("Tab", "Tab")  # CheckBox6, CheckBox2
keys("space")
keys("Tab")  # CheckBox3
keys("space")
press("Tab", r"Нажмите пробел или Enter, чтобы проверить ответ",
             "what the panel does when it has the focus")
press("space", verdict("7.2", "верно"), "the check-box pattern judged by Space")
press("Return", verdict("7.2", "верно"), "and by Enter, the same verdict again")
reviews_verdict(reads_whole(page28, 28, "after an answer"), 28, "верно")

finish()
