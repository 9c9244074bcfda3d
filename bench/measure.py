#!/usr/bin/env python3
"""Runs the shipped book, the floor and the bare program side by side and prints figures.

    bench/measure.py BUILD_DIR [--runs 20] [--flips 1000] [--only xvfb|offscreen]

Run by bench/run inside a session bus of its own. Every program is measured unchanged, with
the probe preloaded (bench/probe.cpp). Runs alternate their order from round to round so
that drift on the machine hits all alike; ratios are medians of the rounds' own ratios, with
the 10th to 90th percentile of those ratios as the spread.
"""
import argparse
import itertools
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

FRAME_MS = 1000 / 60


def run(prog, env, mode, count=0, first='', args=()):
    env = dict(env, BENCH_MODE=mode, BENCH_COUNT=str(count), BENCH_FIRST=first,
               BENCH_WINDOWS=str(windows(prog, args)), BENCH_T0_NS=str(time.monotonic_ns()))
    out = subprocess.run([prog, *args], env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                         text=True, timeout=600).stdout
    values, decodes, texts = {}, [], {}
    for line in out.splitlines():
        key, _, rest = line.partition(' ')
        if key == 'decode':
            pid, where, ms, at = rest.split(' ')
            decodes.append((pid, where, float(ms), float(at)))
            continue
        try:
            values.setdefault(key, []).append(float(rest))
        except ValueError:
            texts.setdefault(key, []).append(rest)
    if 'done' not in values:
        sys.exit(f'{os.path.basename(prog)} ({mode}) did not finish: {texts.get("unpainted", "?")}')
    return values, decodes


PAGES = len([f for f in os.listdir(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'pages'))
             if f.startswith('unit') and f.endswith('.ui')])


def windows(prog, args):
    """The windows a program makes: one per page for the book and the floor, one or two bare."""
    return PAGES if os.path.basename(prog) in ('zummarit', 'bench-floor') else 1 + ('flip' in args)


def pct(xs, p):
    xs = sorted(xs)
    return xs[min(len(xs) - 1, max(0, round(p / 100 * len(xs) + 0.5) - 1))]


def med(xs):
    return statistics.median(xs)


def spread(xs):
    return f'{pct(xs, 10):.2f}-{pct(xs, 90):.2f}'


class Display:
    """Xvfb with openbox, or the offscreen platform."""

    def __init__(self, kind):
        self.kind, self.procs, self.home = kind, [], None

    def __enter__(self):
        env = dict(os.environ)
        env.pop('QT_QPA_PLATFORM', None)
        if self.kind == 'offscreen':
            env['QT_QPA_PLATFORM'] = 'offscreen'
            self.env = env
            return self
        for number in range(180, 190):
            if not os.path.exists(f'/tmp/.X11-unix/X{number}') and not os.path.exists(f'/tmp/.X{number}-lock'):
                break
        else:
            sys.exit('no free X display between :180 and :189')
        display = f':{number}'
        self.procs.append(subprocess.Popen(['Xvfb', display, '-screen', '0', '1280x1024x24', '-nolisten', 'tcp'],
                                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        env['DISPLAY'] = display
        env['QT_QPA_PLATFORM'] = 'xcb'
        self.wait(lambda: subprocess.run(['xdpyinfo'], env=env, capture_output=True).returncode == 0)
        self.home = tempfile.mkdtemp(prefix='bench-openbox-')
        self.procs.append(subprocess.Popen(['openbox'], env=dict(env, HOME=self.home),
                                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        self.wait(lambda: b'_NET_SUPPORTING_WM_CHECK(WINDOW)' in subprocess.run(
            ['xprop', '-root', '_NET_SUPPORTING_WM_CHECK'], env=env, capture_output=True).stdout)
        self.env = env
        return self

    @staticmethod
    def wait(condition):
        deadline = time.monotonic() + 20
        while not condition():
            if time.monotonic() > deadline:
                sys.exit('the X server or the window manager did not come up')
            time.sleep(0.05)

    def __exit__(self, *exc):
        for p in reversed(self.procs):
            p.terminate()
            p.wait()
        if self.home:
            shutil.rmtree(self.home, ignore_errors=True)


def accessibility_bus():
    """The session bus is ours (bench/run); the accessibility bus is on it, no screen reader."""
    if not os.environ.get('DBUS_SESSION_BUS_ADDRESS'):
        sys.exit('measure.py runs inside a session bus of its own: use bench/run')
    call = ['gdbus', 'call', '--session', '--dest', 'org.a11y.Bus', '--object-path', '/org/a11y/bus']
    address = subprocess.run(call + ['--method', 'org.a11y.Bus.GetAddress'],
                             capture_output=True, text=True)
    reader = subprocess.run(call + ['--method', 'org.freedesktop.DBus.Properties.Get',
                                    'org.a11y.Status', 'ScreenReaderEnabled'], capture_output=True, text=True)
    if address.returncode != 0 or 'false' not in reader.stdout:
        sys.exit(f'no accessibility bus, or a screen reader is on: {address.stderr}{reader.stdout}')


class Programs:
    def __init__(self, build):
        self.book = os.path.join(build, 'app', 'zummarit')
        self.floor = os.path.join(build, 'bench', 'bench-floor')
        self.bare = os.path.join(build, 'bench', 'bench-bare')
        self.decode = os.path.join(build, 'bench', 'bench-decode')
        self.probe = os.path.abspath(os.path.join(build, 'bench', 'libbench-probe.so'))


def startup(kind, p, runs):
    """Rounds of book, floor (both orders) and bare, in an order that changes from round to round."""
    # The floor in a plain program's order (all windows, then the first shown), and in the
    # book's (the first shown and painted, the others made after it): like for like.
    programs = {'book': (p.book, ()), 'floor': (p.floor, ()), 'floor_first': (p.floor, ('--title-first',)),
                'bare': (p.bare, ())}
    rounds, decodes = [], []
    orders = list(itertools.permutations(programs))
    with Display(kind) as d:
        env = dict(d.env, LD_PRELOAD=p.probe)
        for i in range(runs):
            r = {}
            for name in orders[(i * 7) % len(orders)]:
                prog, args = programs[name]
                r[name], dec = run(prog, env, 'start', args=args)
                if name == 'book':
                    decodes.append(dec)
            rounds.append(r)
    v = lambda name, key: [r[name][key][0] for r in rounds]
    ratio = lambda a, b, ka, kb: [r[a][ka][0] / r[b][kb][0] for r in rounds]
    res = {
        'painted_floor': ratio('book', 'floor', 'painted_ms', 'painted_ms'),
        'painted_bare': ratio('book', 'bare', 'painted_ms', 'painted_ms'),
        'floor_painted_bare': ratio('floor', 'bare', 'painted_ms', 'painted_ms'),
        'built_floor': ratio('book', 'floor', 'built_ms', 'built_ms'),
        'painted_floor_first': ratio('book', 'floor_first', 'painted_ms', 'painted_ms'),
        'built_floor_first': ratio('book', 'floor_first', 'built_ms', 'built_ms'),
        'built_bare': ratio('book', 'bare', 'built_ms', 'painted_ms'),
        'floor_built_bare': ratio('floor', 'bare', 'built_ms', 'painted_ms'),
        'hwm_bare': [(r['book']['VmHWM'][0] - r['bare']['VmHWM'][0]) / 1024 for r in rounds],
        'painted_hwm_bare': [(r['book']['painted_VmHWM'][0] - r['bare']['painted_VmHWM'][0]) / 1024
                             for r in rounds],
        'floor_hwm_bare': [(r['floor']['VmHWM'][0] - r['bare']['VmHWM'][0]) / 1024 for r in rounds],
        'anon_bare': [(r['book']['RssAnon'][0] - r['bare']['RssAnon'][0]) / 1024 for r in rounds],
        'file_bare': [(r['book']['RssFile'][0] - r['bare']['RssFile'][0]) / 1024 for r in rounds],
        'decodes': decodes,
    }
    print(f'start-up, {kind}, {runs} rounds of book, floor (in both orders) and bare (medians, p10-p90 of the rounds\' ratios)')
    print(f'  {"":34} {"book":>8} {"floor":>8} {"bare":>8}   {"book/floor":>17}   {"book/bare":>17}   {"floor/bare":>17}')

    def row(label, key, floor_key, bare_key, bare_from):
        print(f'  {label:34} {med(v("book", key)):8.1f} {med(v("floor", key)):8.1f} '
              f'{med(v("bare", bare_from)):8.1f}   {med(res[floor_key]):5.2f} ({spread(res[floor_key])})'
              f'   {med(res[bare_key]):5.2f} ({spread(res[bare_key])})'
              f'   {med(res["floor_" + bare_key]):5.2f} ({spread(res["floor_" + bare_key])})')
    row('start -> title page painted (ms)', 'painted_ms', 'painted_floor', 'painted_bare', 'painted_ms')
    row('start -> all windows ready (ms)', 'built_ms', 'built_floor', 'built_bare', 'painted_ms')
    print(f'  {"":34} (windows ready: against the floor\'s; against the bare window painted)')
    for label, key in (('title page painted', 'painted'), ('all windows ready', 'built')):
        ratios = res[f'{key}_floor_first']
        print(f'  {label + ", like for like":34} book {med(v("book", key + "_ms")):.1f} ms, floor with its first '
              f'window painted first {med(v("floor_first", key + "_ms")):.1f} ms: {med(ratios):.2f} ({spread(ratios)})')
    print(f'  {"peak RSS at the title page (MB)":34} {med(v("book", "painted_VmHWM")) / 1024:8.1f} '
          f'{med(v("floor", "painted_VmHWM")) / 1024:8.1f} {med(v("bare", "painted_VmHWM")) / 1024:8.1f}'
          f'   book - bare {med(res["painted_hwm_bare"]):+.1f} MB ({spread(res["painted_hwm_bare"])})')
    print(f'  {"peak RSS, windows ready (MB)":34} {med(v("book", "VmHWM")) / 1024:8.1f} {med(v("floor", "VmHWM")) / 1024:8.1f} '
          f'{med(v("bare", "VmHWM")) / 1024:8.1f}   book - bare {med(res["hwm_bare"]):+.1f} MB '
          f'({spread(res["hwm_bare"])}; heap and private pages {med(res["anon_bare"]):+.1f}, '
          f'program and library pages {med(res["file_bare"]):+.1f}), floor - bare {med(res["floor_hwm_bare"]):+.1f} MB')
    first = decodes[0] if decodes else []
    print('  pictures decoded by the title page\'s first paint: ' +
          (', '.join(f'{pid} ({where}, {ms:.2f} ms)' for pid, where, ms, _ in first) or 'none'))
    slow = [max((ms for _, _, ms, _ in dec), default=0) for dec in decodes]
    res['title_decode_ms'] = med(slow)
    return res


class Flipper:
    """A program in flip mode: one round of flips each time it is told."""

    def __init__(self, prog, env, per, first, args=()):
        env = dict(env, BENCH_MODE='flip', BENCH_COUNT=str(per), BENCH_FIRST=first,
                   BENCH_WINDOWS=str(windows(prog, args)), BENCH_T0_NS=str(time.monotonic_ns()))
        self.name = os.path.basename(prog)
        self.proc = subprocess.Popen([prog, *args], env=env, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     stderr=subprocess.DEVNULL, text=True, bufsize=1)
        self.decodes = []

    def round(self):
        self.proc.stdin.write('go\n')
        self.proc.stdin.flush()
        flips = []
        for line in self.proc.stdout:
            key, _, rest = line.strip().partition(' ')
            if key == 'flip_ms':
                flips.append(float(rest))
            elif key == 'decode':
                pid, where, ms, at = rest.split(' ')
                self.decodes.append((pid, where, float(ms), float(at)))
            elif key == 'round':
                return flips
            elif key in ('unpainted', 'done'):
                break
        sys.exit(f'{self.name} stopped flipping ({line.strip()})')

    def close(self):
        self.proc.stdin.close()
        self.proc.wait(timeout=60)


def flips(kind, p, count, rounds):
    """Rounds of flips that a fresh book and a fresh bare program take in turn: each page's first
    showing, the one a student meets, is among a round's flips."""
    per = max(1, count // rounds)
    book, bare, ratios = [], [], []
    decodes = []
    with Display(kind) as d:
        env = dict(d.env, LD_PRELOAD=p.probe)
        for i in range(rounds):
            got = {}
            for name in (('book', 'bare') if i % 2 == 0 else ('bare', 'book')):
                player = (Flipper(p.book, env, per, 'TForm2') if name == 'book'
                          else Flipper(p.bare, env, per, 'Bare1', ['flip']))
                got[name] = player.round()
                player.close()
                if name == 'book':
                    decodes.append(player.decodes)
            book += got['book']
            bare += got['bare']
            ratios.append(pct(got['book'], 99) / pct(got['bare'], 99))
    over = lambda xs: 100 * sum(x > FRAME_MS for x in xs) / len(xs)
    res = {'book_p99': pct(book, 99), 'bare_p99': pct(bare, 99), 'ratio': pct(book, 99) / pct(bare, 99),
           'ratios': ratios, 'book_over': over(book), 'bare_over': over(bare), 'decodes': decodes}
    print(f'page flip, {kind}, {rounds} rounds of {per} flips, each by a fresh book and a fresh bare program in '
          f'turn (clock from before the Forward click to the next page painted; first showings counted)')
    for name, xs in (('book, whole reading order', book), ('bare, two windows', bare)):
        print(f'  {name:34} median {med(xs):6.2f}  p99 {pct(xs, 99):6.2f}  max {max(xs):6.2f} ms  '
              f'over one frame {over(xs):5.1f} %')
    print(f'  {"p99 book / bare":34} {res["ratio"]:.2f} x (rounds {spread(ratios)})')
    return res


def visit(kind, p, pairs):
    """Pairs of the book showing every window once and the bare program, in turn."""
    diffs, decodes = [], []
    with Display(kind) as d:
        env = dict(d.env, LD_PRELOAD=p.probe)
        for i in range(pairs):
            got = {}
            for name in (('book', 'bare') if i % 2 == 0 else ('bare', 'book')):
                if name == 'book':
                    got[name], dec = run(p.book, env, 'visit')
                    decodes.append(dec)
                else:
                    got[name], _ = run(p.bare, env, 'start')
            diffs.append((got['book']['visited_VmRSS'][0] - got['bare']['VmRSS'][0]) / 1024)
            book_rss = got['book']['visited_VmRSS'][0] / 1024
    print(f'memory after every window was shown once, {kind}, {pairs} pairs with the bare program')
    print(f'  {"RSS after every window shown":34} book {book_rss:.1f} MB, book - bare {med(diffs):+.1f} MB '
          f'({spread(diffs)})')
    return {'rss_bare': diffs, 'decodes': decodes}


def decode_times(p):
    with Display('offscreen') as d:
        out = subprocess.run([p.decode], env=d.env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                             text=True, check=True).stdout
    items = []
    for line in out.splitlines():
        _, pid, ms = line.split(' ')
        items.append((pid, float(ms)))
    items.sort(key=lambda kv: -kv[1])
    print('decoding, offscreen, median of 41 decodes each (ms): ' +
          ', '.join(f'{pid} {ms:.3f}' for pid, ms in items[:6]) + ', ...')
    return items


def early_decodes(results):
    """Decodes outside a paint of a page, but for the title page's on a worker thread."""
    bad = set()
    for kind in results:
        for part in ('startup', 'flips', 'visit'):
            for dec in results[kind][part]['decodes']:
                for pid, where, _, _ in dec:
                    if where == 'worker' and pid.split('@')[0] in ('banner', 'emblem'):
                        continue
                    if not where.startswith('paint:'):
                        bad.add(f'{pid} ({where})')
    return sorted(bad)


def goals(results, decodes):
    x, o = results['xvfb'], results['offscreen']
    rows = []

    def add(goal, xv, ov, met):
        rows.append((goal, xv, ov, 'met' if met else 'not met'))

    def both(key, part, limit, fmt):
        xs, os_ = x[part][key], o[part][key]
        add_cells = (fmt(med(xs), spread(xs)), fmt(med(os_), spread(os_)))
        return add_cells, med(xs) <= limit and med(os_) <= limit

    ratio_fmt = lambda m, s: f'{m:.2f} x ({s})'
    mb_fmt = lambda m, s: f'{m:+.1f} MB ({s})'
    cells, ok = both('painted_floor', 'startup', 1.0, ratio_fmt)
    add('title page painted <= 1.00 x floor', *cells, ok)
    cells, _ = both('painted_bare', 'startup', 0, ratio_fmt)
    rows.append(('  title page painted, against bare', *cells, '(figure)'))
    cells, ok = both('built_floor', 'startup', 1.0, ratio_fmt)
    add('all windows ready <= 1.00 x floor', *cells, ok)
    for goal, key in (('title page painted', 'painted_floor_first'), ('all windows ready', 'built_floor_first')):
        cells, _ = both(key, 'startup', 0, ratio_fmt)
        rows.append((f'  {goal}, against the floor painting first', *cells, '(figure)'))
    cells, ok = both('painted_hwm_bare', 'startup', 12, mb_fmt)
    add('peak RSS, title page painted <= bare + 12 MB', *cells, ok)
    cells, _ = both('hwm_bare', 'startup', 0, mb_fmt)
    rows.append(('  peak RSS, all windows ready, against bare', *cells, '(figure)'))
    cells, ok = both('rss_bare', 'visit', 25, mb_fmt)
    add('RSS after every window <= bare + 25 MB', *cells, ok)
    fx, fo = x['flips'], o['flips']
    add('flip p99 (click, first showings counted) <= 1.25 x bare', f'{fx["ratio"]:.2f} x ({spread(fx["ratios"])})',
        f'({fo["ratio"]:.2f} x)', fx['ratio'] <= 1.25)
    add('flips over 16.7 ms <= bare\'s share + 1 pt', f'{fx["book_over"]:.1f} % vs {fx["bare_over"]:.1f} %',
        f'({fo["book_over"]:.1f} % vs {fo["bare_over"]:.1f} %)', fx['book_over'] <= fx['bare_over'] + 1)
    add('offscreen flip p99 <= 3 ms', '', f'{fo["book_p99"]:.2f} ms', fo['book_p99'] <= 3)
    slowest = decodes[0]
    plain = next((d for d in decodes if '@' not in d[0]), slowest)
    cell = f'{slowest[1]:.2f} ms ({slowest[0]})'
    if plain is not slowest:
        cell += f'; at 1x {plain[1]:.2f} ms ({plain[0]})'
    add('slowest decode <= 2 ms', '', cell, slowest[1] <= 2)
    early = early_decodes(results)
    add('no picture decoded before its page\'s paint', ', '.join(early) or 'none', '', not early)
    print('goals (medians; p10-p90 of the rounds in brackets)')
    w0 = max(len(r[0]) for r in rows)
    w1 = max(len(r[1]) for r in rows)
    w2 = max(len(r[2]) for r in rows)
    print(f'  {"goal":{w0}}  {"Xvfb + openbox":{w1}}  {"offscreen":{w2}}  verdict')
    for goal, xv, ov, verdict in rows:
        print(f'  {goal:{w0}}  {xv:{w1}}  {ov:{w2}}  {verdict}')


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('build')
    ap.add_argument('--runs', type=int, default=20)
    ap.add_argument('--flips', type=int, default=1000)
    ap.add_argument('--only', choices=('xvfb', 'offscreen'), help='measure on one display only')
    a = ap.parse_args()
    accessibility_bus()
    p = Programs(a.build)
    print(time.strftime('%Y-%m-%d %H:%M:%S'), f'load average {os.getloadavg()[0]:.1f} on {os.cpu_count()} cores')
    results = {}
    for kind in [a.only] if a.only else ('xvfb', 'offscreen'):
        results[kind] = {
            'startup': startup(kind, p, a.runs),
            'flips': flips(kind, p, a.flips, max(2, a.flips // 100)),
            'visit': visit(kind, p, max(3, a.runs // 4)),
        }
        print()
    if a.only:
        return
    dec = decode_times(p)
    print()
    goals(results, dec)


if __name__ == '__main__':
    main()
