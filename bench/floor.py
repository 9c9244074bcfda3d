#!/usr/bin/env python3
"""Writes the floor program's windows from the book's own declarations.

    bench/floor.py OUT.cpp pages/unit1.ui ... pages/unit64.ui

Every declared widget becomes the plain Qt widget it stands for (a text a QLabel, an answer
field a QLineEdit, a choice group a QFrame with its QRadioButtons, a picture an empty
QWidget), with its texts, geometry, font and colour, and the names, descriptions and buddies
it declares for a screen reader, in 64 hidden windows; nothing of the book's own code runs.
Fonts are set once per window for its most common text style and on the widgets whose style
differs, as a careful Qt program would set them.
"""
import re
import sys
import xml.etree.ElementTree as ET
from collections import Counter


def cstr(text):
    out = text.replace('\\', '\\\\').replace('"', '\\"').replace('\n', '\\n').replace('\r', '\\r')
    return f'QString::fromUtf8("{out}")'


def prop(widget, name):
    for p in widget.findall('property'):
        if p.get('name') == name:
            return p
    return None


def text(widget, name='text'):
    p = prop(widget, name)
    if p is None:
        return None
    s = p.find('string')
    return s.text or '' if s is not None else None


def rect(widget):
    p = prop(widget, 'geometry')
    r = p.find('rect')
    return tuple(int(r.find(k).text) for k in ('x', 'y', 'width', 'height'))


def enum(widget, name, default):
    p = prop(widget, name)
    return p.find('enum').text if p is not None else default


def flag(widget, name, default=False):
    p = prop(widget, name)
    return p.find('bool').text == 'true' if p is not None else default


class Writer:
    def __init__(self):
        self.lines, self.count = [], 0
        self.names, self.buddies = {}, []

    def var(self):
        self.count += 1
        return f'w{self.count}'

    def emit(self, line):
        self.lines.append('    ' + line)

    def style(self, var, style, navy, window_style, role='WindowText'):
        if style != window_style:
            self.emit(f'styleFont({var}, {style});')
        self.emit(f'styleColour({var}, {style}, {"true" if navy else "false"}, QPalette::{role});')

    def children(self, parent, node, window_style, measure):
        for w in node.findall('widget'):
            self.widget(parent, w, window_style, measure)

    def widget(self, parent, w, window_style, measure):
        kind, v = w.get('class'), self.var()
        x, y, width, height = rect(w)
        if kind == 'TLabel':
            style = enum(w, 'textStyle', 'TextStyle::Prose')
            t = text(w)
            self.emit(f'auto *{v} = new QLabel({parent});')
            if t:
                self.emit(f'{v}->setText({cstr(t)});')
            self.style(v, style, flag(w, 'navy'), window_style)
            auto = flag(w, 'autoSize', True) and style != 'TextStyle::Heading'
            self.emit(f'{v}->setGeometry({x}, {y}, {width}, {height});')
            if auto and measure:
                self.emit(f'{v}->adjustSize();')
        elif kind == 'TButton':
            self.emit(f'auto *{v} = new QPushButton({cstr(text(w) or "")}, {parent});')
            self.emit(f'{v}->setObjectName(QStringLiteral("{w.get("name")}"));')
            self.style(v, 'TextStyle::Button', flag(w, 'navy'), window_style, 'ButtonText')
            self.emit(f'{v}->setGeometry({x}, {y}, {width}, {height});')
        elif kind == 'TEdit':
            self.emit(f'auto *{v} = new QLineEdit({parent});')
            self.style(v, enum(w, 'textStyle', 'TextStyle::Field'), flag(w, 'navy'), window_style, 'Text')
            self.emit(f'{v}->setGeometry({x}, {y}, {width}, {height});')
        elif kind == 'TCheckBox':
            self.emit(f'auto *{v} = new QCheckBox({cstr(text(w) or "")}, {parent});')
            self.emit(f'{v}->setGeometry({x}, {y}, {width}, {height});')
        elif kind == 'TRadioGroup':
            self.emit(f'auto *{v} = new QFrame({parent});')
            self.emit(f'{v}->setGeometry({x}, {y}, {width}, {height});')
            if 'TextStyle::Choice' != window_style:
                self.emit(f'styleFont({v}, TextStyle::Choice);')
            items = [s.text or '' for s in prop(w, 'items').find('stringlist').findall('string')]
            for i, item in enumerate(items):
                top, bottom = 10 + (height - 12) * i // len(items), 10 + (height - 12) * (i + 1) // len(items)
                self.emit(f'(new QRadioButton({cstr(item)}, {v}))->setGeometry(3, {top}, {width - 5}, {bottom - top});')
        elif kind == 'TPanel':
            self.emit(f'auto *{v} = new QFrame({parent});')
            self.emit(f'{v}->setFrameStyle(QFrame::Panel | QFrame::Raised);')
            self.emit(f'{v}->setGeometry({x}, {y}, {width}, {height});')
            if flag(w, 'opaque'):
                self.emit(f'{v}->setAutoFillBackground(true);')
            self.children(v, w, window_style, measure)
        elif kind == 'TImage':
            # Draws no picture: the floor's cost is the widget's.
            self.emit(f'auto *{v} = new QWidget({parent});')
            self.emit(f'{v}->setGeometry({x}, {y}, {width}, {height});')
        elif kind == 'QMenuBar':
            self.emit(f'auto *{v} = new QMenuBar({parent});')
            self.emit(f'{v}->setNativeMenuBar(false);')
            self.emit(f'{v}->setGeometry({x}, {y}, {width}, {height});')
            return v
        else:
            sys.exit(f'floor.py: no plain widget for {kind}')
        self.declared(v, w)
        return v

    def declared(self, v, w):
        """What the page declares for a screen reader, set as uic sets it."""
        self.names[w.get('name')] = v
        for name, setter in (('accessibleName', 'setAccessibleName'),
                             ('accessibleDescription', 'setAccessibleDescription')):
            t = text(w, name)
            if t is not None:
                self.emit(f'{v}->{setter}({cstr(t)});')
        if flag(w, 'readInText'):
            self.emit(f'{v}->setProperty("readInText", QVariant(true));')
        buddy = prop(w, 'buddy')
        if buddy is not None:
            self.buddies.append((v, buddy.find('cstring').text))

    def buddied(self):
        for v, name in self.buddies:
            self.emit(f'{v}->setBuddy({self.names[name]});')

    def menus(self, bar_var, bar, actions):
        names = {a.get('name'): text(a) for a in actions}
        menus = {m.get('name'): m for m in bar.findall('widget')}
        for add in bar.findall('addaction'):
            name = add.get('name')
            if name in menus:
                m, mv = menus[name], self.var()
                self.emit(f'QMenu *{mv} = {bar_var}->addMenu({cstr(text(m, "title"))});')
                for item in m.findall('addaction'):
                    self.emit(f'{mv}->addAction({cstr(names[item.get("name")])});')
            else:
                self.emit(f'{bar_var}->addAction({cstr(names[name])});')


def window(n, path, out):
    root = ET.parse(path).getroot().find('widget')
    x, y, width, height = rect(root)
    styles = Counter(enum(w, 'textStyle', 'TextStyle::Prose') for w in root.iter('widget')
                     if w.get('class') == 'TLabel')
    window_style = styles.most_common(1)[0][0] if styles else 'TextStyle::Default'
    wr = Writer()
    wr.emit('auto *window = new QWidget(nullptr, n == 1 ? Qt::Window : Qt::Tool);')
    wr.emit(f'window->setObjectName(QStringLiteral("TForm{n}"));')
    wr.emit(f'window->setWindowTitle({cstr(text(root, "windowTitle") or "")});')
    wr.emit('whitePage(window);')
    if window_style != 'TextStyle::Default':
        wr.emit(f'styleFont(window, {window_style});')
    # Only the window shown first has its texts measured, as the book measures a page's texts
    # when it is first shown.
    for w in root.findall('widget'):
        v = wr.widget('window', w, window_style, n == 1)
        if w.get('class') == 'QMenuBar':
            wr.menus(v, w, root.findall('action'))
    wr.buddied()
    wr.emit(f'window->setFixedSize({width}, {height});')
    wr.emit(f'window->setGeometry({x}, {y}, {width}, {height});')
    wr.emit('return window;')
    out.append(f'QWidget *window{n}(int n)\n{{\n' + '\n'.join(wr.lines) + '\n}\n')


def main():
    out_path, uis = sys.argv[1], sys.argv[2:]
    by_number = sorted(uis, key=lambda p: int(re.search(r'unit(\d+)\.ui$', p).group(1)))
    parts = []
    for path in by_number:
        window(int(re.search(r'unit(\d+)\.ui$', path).group(1)), path, parts)
    with open(out_path, 'w', encoding='utf-8') as f:
        f.write('// Written by bench/floor.py from the pages\' declarations.\n'
                '#include "bench/floor.h"\n\n'
                '#include <QCheckBox>\n#include <QFrame>\n#include <QLabel>\n#include <QLineEdit>\n'
                '#include <QMenuBar>\n#include <QPushButton>\n#include <QRadioButton>\n\n'
                'namespace floorwindows {\n\nnamespace {\n\n' + '\n'.join(parts) +
                '\n} // namespace\n\nQWidget *make(int n)\n{\n    switch (n) {\n' +
                ''.join(f'    case {i + 1}:\n        return window{i + 1}({i + 1});\n'
                        for i in range(len(by_number))) +
                '    default:\n        return nullptr;\n    }\n}\n\n} // namespace floorwindows\n')


if __name__ == '__main__':
    main()
