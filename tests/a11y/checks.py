"""The checks of a screen-reader test: each failure told at once, one summary line."""

import sys


class Checks:
    def __init__(self, title):
        self.title = title
        self.count = 0
        self.failures = []

    def __call__(self, ok, what):
        self.count += 1
        if not ok:
            self.failures.append(what)
            print("FAIL:", what, file=sys.stderr, flush=True)
        return ok

    def summary(self):
        """Prints the summary line; returns the exit code."""
        passed = self.count - len(self.failures)
        print(f"{self.title}: {passed} passed, {len(self.failures)} failed", flush=True)
        return 1 if self.failures else 0
