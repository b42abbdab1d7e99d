#!/usr/bin/python3
# Prints the texts of the labels in the program's top-level window with the given title, read
# through the accessibility bus (AT-SPI) as a screen reader would, one label a line; waits up to
# ten seconds for such a window and fails when none comes. The program must run with
# QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 on the session bus that start_accessibility opened.
#   window_text.py TITLE
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi


def windows_titled(title):
    desktop = Atspi.get_desktop(0)
    for a in range(desktop.get_child_count()):
        application = desktop.get_child_at_index(a)
        if application is None:
            continue
        for w in range(application.get_child_count()):
            window = application.get_child_at_index(w)
            if window is not None and window.get_name() == title:
                yield window


def label_texts(node):
    if node.get_role() == Atspi.Role.LABEL:
        yield node.get_name()
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            yield from label_texts(child)


def main():
    title = sys.argv[1]
    deadline = time.monotonic() + 10
    while time.monotonic() < deadline:
        try:
            texts = [t for w in windows_titled(title) for t in label_texts(w)]
        except gi.repository.GLib.Error:
            texts = []  # a window went away while it was read
        if texts:
            print("\n".join(texts))
            return 0
        time.sleep(0.2)
    return 1


sys.exit(main())
