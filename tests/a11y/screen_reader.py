"""What a screen reader gets from the book over AT-SPI: the names of the controls on pages 3
and 7, the reading order, each verdict shown as a notification, a picture's description.

Run by atspi.sh inside a session bus and a display of its own:
    screen_reader.py PATH-TO-zummarit PATH-TO-catalogue.def
Prints page 3's tree as a screen reader walks it, then a summary line."""

import re
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Gio, GLib  # noqa: E402

from checks import Checks  # noqa: E402
from tree import walk  # noqa: E402

app_path, catalogue_path = sys.argv[1], sys.argv[2]
check = Checks("screen reader")


def fatal(what):
    check(False, what)
    sys.exit(check.summary())


# As a screen reader does when it starts: tell the toolkits that one is listening.
Gio.bus_get_sync(Gio.BusType.SESSION, None).call_sync(
    "org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
    GLib.Variant("(ssv)", ("org.a11y.Status", "ScreenReaderEnabled", GLib.Variant("b", True))),
    None, Gio.DBusCallFlags.NONE, -1, None)

import pyatspi  # noqa: E402  (after the bus knows a reader is there)

notifications = []


def on_shown(event):
    # Orca speaks an object of the notification role each time it is shown.
    try:
        if event.detail1 and event.source.getRoleName() == "notification":
            notifications.append(event.source.name)
    except Exception:  # the source may be gone already
        pass


pyatspi.Registry.registerEventListener(on_shown, "object:state-changed:showing")


def wait_for(condition, what, seconds=60):
    """Pumps AT-SPI's events until condition() gives something true; generous on a busy
    machine, and never a fixed pause."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while True:
        while context.iteration(False):
            pass
        try:
            result = condition()
        except Exception:  # a window going away mid-walk
            result = None
        if result:
            return result
        if time.monotonic() > deadline:
            fatal(f"timed out waiting for {what}")
        time.sleep(0.05)


def controls(window, role):
    return [n for n in walk(window) if n.getRoleName() == role]


def press(node):
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    # A push button or menu item is pressed, a radio button toggled.
    verb = next((v for v in ("Press", "Toggle") if v in names), None)
    if verb is None:
        fatal(f"«{node.name}» offers no press or toggle, only {names}")
    action.doAction(names.index(verb))


book = subprocess.Popen([app_path])
application = wait_for(
    lambda: next((a for a in pyatspi.Registry.getDesktop(0) if a and a.name == "zummarit"), None),
    "the book on the accessibility bus")


def window_with(predicate):
    """The shown window of the book for which predicate holds."""
    for w in application:
        if w is not None and w.getState().contains(pyatspi.STATE_SHOWING) and predicate(w):
            return w
    return None


def labels_of(window):
    return {n.name for n in controls(window, "label")}


def open_chapter(title):
    strip = wait_for(lambda: window_with(lambda w: any(n.getRoleName() == "menu bar" for n in w)),
                     "the menu strip")
    item = next(n for n in walk(strip) if n.getRoleName() == "menu item" and n.name == title)
    press(item)


def forward(window, caption):
    press(next(n for n in controls(window, "push button") if n.name == caption))


def page_showing(label):
    return wait_for(lambda: window_with(lambda w: label in labels_of(w)),
                    f"the page that shows «{label}»")


def verdict_announced(exercise, verdict):
    message = f"{exercise}: {verdict}"
    wait_for(lambda: message in notifications, f"«{message}» shown as a notification")
    notifications.remove(message)
    return True


def focus(node):
    node.queryComponent().grabFocus()
    wait_for(lambda: node.getState().contains(pyatspi.STATE_FOCUSED), f"the focus on «{node.name}»")


def fill(field, text, leave_to):
    """Into the field, its text replaced, and out of it again, as a student does."""
    focus(field)
    field.queryEditableText().setTextContents(text)
    focus(leave_to)


def print_tree(node, depth=0):
    for child in node:
        if child is None:
            continue
        line = f"{'  ' * depth}{child.getRoleName()}: «{child.name}»"
        if child.description:
            line += f" — {child.description}"
        print(line)
        print_tree(child, depth + 1)


def nameless(window):
    named_roles = {"text", "radio button", "check box", "push button", "image"}
    return [n.getRoleName() for n in walk(window)
            if n.getRoleName() in named_roles and not n.name.strip()]


# Page 3: chapter 1, then forward to its exercises.
open_chapter("Структура программы")
page2 = wait_for(lambda: window_with(
    lambda w: w.name == "Структура программы. Глава 1, страница 1 из 2"), "page 2")
forward(page2, "Перейти к упражнениям")
page3 = page_showing("Упражнение 1.1")
print(f"frame: «{page3.name}»")
print_tree(page3)

check(not nameless(page3), f"page 3: controls without a name: {nameless(page3)}")
fields = controls(page3, "text")
exercise_2 = "Упражнение 1.2. Пронумеруйте блоки, в соответствии со структурой программы на языке Паскаль:"
check([f.name for f in fields[:6]] ==
      ["begin", "end.", "Program proizvedenie;", "m,n,pr:real;",
       "read(m,n); pr:=m*n; write(pr);", "var"],
      f"page 3: the fields of exercise 1.2 are named by their rows: {[f.name for f in fields]}")
check(all(f.description == exercise_2 for f in fields[:6]),
      "page 3: each field of exercise 1.2 says which exercise it answers")
check(len(fields) == 7 and fields[6].name ==
      "Упражнение 1.3. Какой блок в предыдущем здании является не обязательным?",
      "page 3: the single field of exercise 1.3 is named by its exercise and prompt")
groups = [n for n in walk(page3) if n.getRoleName() == "panel"
          and any(c.getRoleName() == "radio button" for c in n)]
check(len(groups) == 1 and groups[0].name ==
      "Упражнение 1.1. Выберите правильный вариант описания переменных:",
      "page 3: the choice group is named by its exercise and prompt")
check([i.name for i in controls(page3, "radio button")] ==
      ["var: m, n; real;", "var m, n:real;", "var: m n :real;", "var m; n: real."],
      "page 3: the choice items are named by their texts, without the leading blanks")

# Reading order: the page's texts and controls as declared, top to bottom.
order = [n.name for n in page3]
marks = ["Упражнение 1.1", groups[0].name if groups else "?", "Упражнение 1.2", "begin",
         "Упражнение 1.3", fields[6].name if len(fields) > 6 else "?",
         "Вернуться назад", "Перейти к следующей теме"]
positions = [order.index(m) if m in order else -1 for m in marks]
check(-1 not in positions and positions == sorted(positions),
      f"page 3: read in reading order: {order}")

# Answering exercise 1.2 right, then wrong: each verdict is announced.
radio = controls(page3, "radio button")[0]
for i, digit in enumerate("461352"):
    fill(fields[i], digit, fields[i + 1] if i < 5 else radio)
check(verdict_announced("Упражнение 1.2", "верно"), "page 3: «верно» announced for 1.2")
fill(fields[0], "5", fields[1])
check(verdict_announced("Упражнение 1.2", "не верно"), "page 3: «не верно» announced for 1.2")
fields[6].queryEditableText().setTextContents("1")
check(verdict_announced("Упражнение 1.3", "верно"), "page 3: a verdict on every change, announced")
press(controls(page3, "radio button")[1])
check(verdict_announced("Упражнение 1.1", "верно"), "page 3: a choice's verdict announced")

# Chapter 2: the picture of page 4, then the exercises of page 7.
open_chapter("Типы данных")
page4 = wait_for(lambda: window_with(
    lambda w: w.name == "Типы данных. Глава 2, страница 1 из 4" and controls(w, "image")), "page 4")
catalogue = open(catalogue_path, encoding="utf-8").read()
described = re.search(r'^PICTURE\(TableIntegerTypes,.*"([^"]+)"\)$', catalogue, re.M).group(1)
pictures = controls(page4, "image")
check(any(p.name == described for p in pictures),
      f"page 4: the table of integer types is read by its description: {[p.name for p in pictures]}")
forward(page4, "Далее")
page5 = wait_for(lambda: window_with(
    lambda w: any(n.name == "Перейти к упражнениям" for n in controls(w, "push button"))), "page 5")
# A bold term laid over the blanks its paragraph leaves is read in its place, once.
texts = [n.name for n in controls(page5, "label")]
check(any(t.startswith("Символьный тип данных включает все 256 символов") for t in texts),
      "page 5: the run-in term is read as the start of its paragraph")
check("Символьный тип данных" not in texts, "page 5: the run-in term is not read again alone")
forward(page5, "Перейти к упражнениям")
page6 = page_showing("Упражнение 2.1")
forward(page6, "Далее")
page7 = page_showing("Упражнение 2.4")

check(not nameless(page7), f"page 7: controls without a name: {nameless(page7)}")
fields = controls(page7, "text")
check([f.name for f in fields] ==
      ["1. Результат операции 10/2", "2. Символ '+'", "3. Целые числа от -10 000 до 10 000",
       "4. Переменная, принимающая одно из значений true или false",
       "5. Натуральные числа до 10", "6. -3.2Е-6"],
      f"page 7: the fields are named by their items: {[f.name for f in fields]}")
exercise_4 = "Упражнение 2.4. Укажите типы, которыми следует описать переменные:"
check(all(f.description == exercise_4 for f in fields), "page 7: the fields say their exercise")
groups = [n for n in walk(page7) if n.getRoleName() == "panel"
          and any(c.getRoleName() == "radio button" for c in n)]
check(len(groups) == 1 and groups[0].name == "Упражнение 2.5. Числа 1 и 1.0 принадлежат к…",
      "page 7: the choice group is named by its exercise and prompt")
radio = controls(page7, "radio button")[0]
for i, answer in enumerate(["real", "char", "integer", "boolean", "byte", "REAL"]):
    fill(fields[i], answer, fields[i + 1] if i < 5 else radio)
check(verdict_announced("Упражнение 2.4", "верно"), "page 7: «верно» announced for 2.4")
press(controls(page7, "radio button")[0])
check(verdict_announced("Упражнение 2.5", "не верно"), "page 7: «не верно» announced for 2.5")

# "Выход" ends the program.
strip = window_with(lambda w: any(n.getRoleName() == "menu bar" for n in w))
press(next(n for n in walk(strip) if n.getRoleName() == "menu item" and n.name == "Выход"))
try:
    book.wait(timeout=60)
except subprocess.TimeoutExpired:
    book.kill()
    check(False, "the book still runs after «Выход»")

sys.exit(check.summary())
