#!/usr/bin/python3
"""Reads the program's window through the accessibility tree (AT-SPI), as a screen reader does,
so the X11 tests wait for what the window shows instead of for a fixed time.

    a11y.py wait-text ROLE NAME TEXT [SECONDS]  until a widget of ROLE named NAME shows TEXT
    a11y.py wait-status TEXT [SECONDS]          until the status line holds TEXT
    a11y.py wait-progress COUNT [SECONDS]       until a progress dialog says COUNT or more done
    a11y.py text ROLE NAME                      prints what such a widget shows
    a11y.py names ROLE                          prints the names of the showing widgets of ROLE
    a11y.py focused                             prints the focused widget: ROLE|NAME, its name
                                                what a screen reader says (a combo box's label)
    a11y.py announced TEXT [SECONDS]            prints "listening", then waits until a widget's
                                                name changes to hold TEXT, as screen readers
                                                hear it (the status line speaking)
    a11y.py extents ROLE TEXT                   prints x y width height, on the screen, of the
                                                first showing widget of ROLE named or holding TEXT

ROLE is an AT-SPI role name ("text", "label", "status bar"); NAME "-" matches any name. TEXT
is looked for inside the widget's text. Exits 1 when the wait runs out, printing what there was.
"""
import re
import sys
import time

import pyatspi


def carvex():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and "carvex" in (app.name or "").lower():
            return app
    return None


def texts(node, role, name, found):
    """Every text a showing widget of the role (and name) holds, depth first."""
    try:
        if not node.getState().contains(pyatspi.STATE_SHOWING):
            return
        if node.getRoleName() == role and name in ("-", node.name):
            value = node.name or ""
            try:
                value = node.queryText().getText(0, -1)
            except NotImplementedError:
                pass
            found.append(value)
        for i in range(node.childCount):
            texts(node.getChildAtIndex(i), role, name, found)
    except Exception:  # a widget that went while being read
        return


def names(node, role, found):
    """The names of the showing widgets of the role, depth first."""
    try:
        if not node.getState().contains(pyatspi.STATE_SHOWING):
            return
        if node.getRoleName() == role:
            found.append(node.name or "")
        for i in range(node.childCount):
            names(node.getChildAtIndex(i), role, found)
    except Exception:  # a widget that went while being read
        return


def spoken_name(node):
    """The name a screen reader says: a combo box by the label it is labelled by (Qt names it
    by its value on Linux), anything else by its own name."""
    if node.getRoleName() == "combo box":
        for relation in node.getRelationSet():
            if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
                return relation.getTarget(0).name or ""
    return node.name or ""


def find(node, test):
    """The first showing widget, depth first, that passes the test."""
    try:
        if not node.getState().contains(pyatspi.STATE_SHOWING):
            return None
        if test(node):
            return node
        for i in range(node.childCount):
            found = find(node.getChildAtIndex(i), test)
            if found is not None:
                return found
    except Exception:  # a widget that went while being read
        return None
    return None


def in_app(test):
    app = carvex()
    if app is None:
        return None
    for i in range(app.childCount):
        found = find(app.getChildAtIndex(i), test)
        if found is not None:
            return found
    return None


def in_active_window(test):
    app = carvex()
    if app is None:
        return None
    for i in range(app.childCount):
        window = app.getChildAtIndex(i)
        try:
            if window.getState().contains(pyatspi.STATE_ACTIVE):
                return find(window, test)
        except Exception:  # a window that went while being read
            continue
    return None


def text_of(node):
    try:
        return node.queryText().getText(0, -1)
    except NotImplementedError:
        return node.name or ""


def shown(role, name):
    app = carvex()
    found = []
    if app is not None:
        for i in range(app.childCount):
            texts(app.getChildAtIndex(i), role, name, found)
    return found


def wait(test, seconds):
    end = time.monotonic() + seconds
    while True:
        if test():
            return True
        if time.monotonic() > end:
            return False
        time.sleep(0.1)


def main():
    command, arguments = sys.argv[1], sys.argv[2:]
    if command == "names":
        app = carvex()
        found = []
        if app is not None:
            for i in range(app.childCount):
                names(app.getChildAtIndex(i), arguments[0], found)
        print("\n".join(found))
        return 0
    if command == "announced":
        from gi.repository import GLib

        text = arguments[0]
        seconds = float(arguments[1]) if len(arguments) > 1 else 20
        heard = []

        def on_name(event):
            try:
                name = event.source.name or ""
            except Exception:  # a widget that went while being read
                return
            if text in name:
                heard.append(name)
                pyatspi.Registry.stop()

        pyatspi.Registry.registerEventListener(on_name, "object:property-change:accessible-name")
        GLib.timeout_add(int(seconds * 1000), pyatspi.Registry.stop)
        print("listening", flush=True)
        pyatspi.Registry.start()
        if not heard:
            print(f"nothing announced {text!r}")
        return 0 if heard else 1
    if command == "focused":
        # The active window's focused widget: a window behind a dialog keeps the state on its
        # own last one.
        focused = lambda n: n.getState().contains(pyatspi.STATE_FOCUSED)
        node = in_active_window(focused) or in_app(focused)
        if node is None:
            return 1
        print(f"{node.getRoleName()}|{spoken_name(node)}")
        return 0
    if command == "extents":
        role, text = arguments[:2]
        node = in_app(lambda n: n.getRoleName() == role and (n.name == text or text in text_of(n)))
        if node is None:
            print(f"no {role} holds {text!r}")
            return 1
        box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        print(box.x, box.y, box.width, box.height)
        return 0
    if command == "text":
        print("\n".join(shown(arguments[0], arguments[1])))
        return 0
    if command == "wait-text":
        role, name, text = arguments[:3]
        seconds = float(arguments[3]) if len(arguments) > 3 else 20
        ok = wait(lambda: any(text in t for t in shown(role, name)), seconds)
        if not ok:
            print(f"no {role} {name} showed {text!r}: {shown(role, name)!r}")
        return 0 if ok else 1
    if command == "wait-status":
        text = arguments[0]
        seconds = float(arguments[1]) if len(arguments) > 1 else 20
        ok = wait(lambda: any(text in t for t in shown("label", "-") + shown("status bar", "-")),
                  seconds)
        if not ok:
            print(f"the status line never held {text!r}")
        return 0 if ok else 1
    if command == "wait-progress":
        count = int(arguments[0])
        seconds = float(arguments[1]) if len(arguments) > 1 else 60

        def done():
            for t in shown("label", "-"):
                match = re.search(r"(\d+) of \d+", t)
                if match and int(match.group(1)) >= count:
                    return True
            return False

        ok = wait(done, seconds)
        if not ok:
            print(f"no progress of {count} shown: {shown('label', '-')!r}")
        return 0 if ok else 1
    print(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main())
