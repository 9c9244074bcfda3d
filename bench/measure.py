#!/usr/bin/env python3
"""Runs the book's benchmark variant and the bare program side by side and prints figures.

    bench/measure.py BUILD_DIR [--runs 20] [--flips 1000]

Pairs alternate (book first, then bare first) so that drift on the machine hits both alike.
"""
import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time


def run(prog, args, env):
    env = dict(env, BENCH_T0_NS=str(time.monotonic_ns()))
    out = subprocess.run([prog, *args], env=env, stdout=subprocess.PIPE,
                         stderr=subprocess.DEVNULL, text=True, timeout=600, check=True).stdout
    values = {}
    for line in out.splitlines():
        *key, value = line.split(' ')
        try:
            values.setdefault(' '.join(key), []).append(float(value))
        except ValueError:
            TEXTS[' '.join(key)] = value
    return values


TEXTS = {}  # the probes' words, such as which pictures were decoded


def pct(xs, p):
    xs = sorted(xs)
    return xs[min(len(xs) - 1, max(0, round(p / 100 * len(xs) + 0.5) - 1))]


class Display:
    """Xvfb with openbox, or the offscreen platform."""

    def __init__(self, kind):
        self.kind, self.procs = kind, []

    def __enter__(self):
        env = dict(os.environ)
        env.pop('QT_QPA_PLATFORM', None)
        if self.kind == 'offscreen':
            env['QT_QPA_PLATFORM'] = 'offscreen'
            self.env = env
            return self
        for number in range(90, 200):
            if not os.path.exists(f'/tmp/.X11-unix/X{number}') and not os.path.exists(f'/tmp/.X{number}-lock'):
                break
        display = f':{number}'
        self.procs.append(subprocess.Popen(['Xvfb', display, '-screen', '0', '1280x1024x24', '-nolisten', 'tcp'],
                                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        env['DISPLAY'] = display
        env['QT_QPA_PLATFORM'] = 'xcb'
        self.wait(lambda: subprocess.run(['xdpyinfo'], env=env, capture_output=True).returncode == 0)
        home = tempfile.mkdtemp(prefix='bench-openbox-')
        self.home = home
        self.procs.append(subprocess.Popen(['openbox'], env=dict(env, HOME=home),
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
        if self.procs:
            shutil.rmtree(self.home, ignore_errors=True)


def line(name, book, bare, unit='ms'):
    ratio = f'{statistics.median(book) / statistics.median(bare):5.2f} x' if bare else ''
    bare_text = f'{statistics.median(bare):8.1f} {pct(bare, 90):8.1f}' if bare else ' ' * 17
    print(f'  {name:34} {statistics.median(book):8.1f} {pct(book, 90):8.1f}   {bare_text}   {ratio}  ({unit})')


def startup(kind, book, bare, runs):
    b, r = {}, {}
    with Display(kind) as d:
        for i in range(runs):
            order = [(book, b), (bare, r)] if i % 2 == 0 else [(bare, r), (book, b)]
            for prog, acc in order:
                for k, v in run(prog, [], d.env).items():
                    acc.setdefault(k, []).extend(v)
    print(f'start-up, {kind}, {runs} runs each, alternated          book median   p90     bare median   p90     ratio')
    line('process start -> title page painted', b['painted_ms'], r['painted_ms'])
    line('process start -> all windows built', b['built_ms'], r['painted_ms'])
    line('peak RSS after start-up', [x / 1024 for x in b['hwm_kb']], [x / 1024 for x in r['hwm_kb']], 'MB')
    mb = lambda acc, key: statistics.median(acc[key]) / 1024
    print(f'  {"":34} peak RSS: book - bare = {mb(b, "hwm_kb") - mb(r, "hwm_kb"):+.1f} MB'
          f' (heap and other private pages {mb(b, "anon_kb") - mb(r, "anon_kb"):+.1f} MB,'
          f' pages of the program and libraries {mb(b, "file_kb") - mb(r, "file_kb"):+.1f} MB)')
    print(f'  pictures decoded: while building {TEXTS.get("decoded_when_built")}, '
          f'by the title page\'s first paint {TEXTS.get("decoded_when_painted")}')
    return statistics.median(r['hwm_kb'])


def flips(kind, book, bare, count):
    with Display(kind) as d:
        fb = run(book, ['flip', str(count)], d.env)['flip_ms']
        fr = run(bare, ['flip', str(count)], d.env)['flip_ms']
    print(f'page flip, {kind}, {count} flips (Forward click -> next page painted)')
    for name, xs in (('book, whole reading order', fb), ('bare, two windows', fr)):
        painted = [x for x in xs if x >= 0]
        print(f'  {name:34} median {statistics.median(painted):6.2f}  p99 {pct(painted, 99):6.2f}  '
              f'max {max(painted):6.2f} ms   ({len(xs) - len(painted)} of {len(xs)} never painted)')
    pb = pct([x for x in fb if x >= 0], 99)
    pr = pct([x for x in fr if x >= 0], 99)
    print(f'  {"p99 ratio book / bare":34} {pb / pr:.2f} x')


def visit(kind, book, bare_rss_kb):
    with Display(kind) as d:
        v = run(book, ['visit'], d.env)
    print(f'memory after showing every window once, {kind}')
    if 'unpainted' in v:
        print(f'  windows never painted: {", ".join(str(int(n)) for n in v["unpainted"])}')
    print(f'  {"RSS after every window was shown":34} {v["visited_rss_kb"][0] / 1024:6.1f} MB   '
          f'bare {bare_rss_kb / 1024:.1f} MB   book - bare = {(v["visited_rss_kb"][0] - bare_rss_kb) / 1024:+.1f} MB'
          f'   (peak {v["visited_hwm_kb"][0] / 1024:.1f} MB)')


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('build')
    ap.add_argument('--runs', type=int, default=20)
    ap.add_argument('--flips', type=int, default=1000)
    a = ap.parse_args()
    book = os.path.join(a.build, 'bench', 'bench-book')
    bare = os.path.join(a.build, 'bench', 'bench-bare')
    for kind in ('xvfb', 'offscreen'):
        bare_hwm = startup(kind, book, bare, a.runs)
        flips(kind, book, bare, a.flips)
        visit(kind, book, bare_hwm)
        print()
    with Display('offscreen') as d:
        dec = run(book, ['decode'], d.env)
    print('decoding, offscreen, median of 41 runs each (ms)')
    items = sorted(((k.split(' ', 1)[1], v[0]) for k, v in dec.items()), key=lambda kv: -kv[1])
    for name, ms in items:
        print(f'  {name:34} {ms:6.3f}')


if __name__ == '__main__':
    main()
