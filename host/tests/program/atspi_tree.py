#!/usr/bin/python3
"""What the real program hands to a screen reader over AT-SPI, for its program test.

  atspi_tree.py dump                  the program's accessible tree: role and name, one a line
  atspi_tree.py press ROLE NAME       does the first action of the first such object
Prints JSON. The program is found by its name on the accessibility bus.
"""
import json
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

APP = "fernway"
MAX_DEPTH = 60


def program():
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_name() == APP:
            return app
    return None


def walk(node, depth=0):
    """Every object under `node` as (role, name, object), in tree order."""
    if node is None or depth > MAX_DEPTH:
        return
    try:
        yield node.get_role_name(), node.get_name() or "", node
        count = node.get_child_count()
    except gi.repository.GLib.Error:
        return
    for i in range(count):
        yield from walk(node.get_child_at_index(i), depth + 1)


def main():
    app = program()
    if app is None:
        print(json.dumps({"error": "no program on the accessibility bus"}))
        return
    if sys.argv[1] == "dump":
        print(json.dumps([[role, name] for role, name, _ in walk(app)], ensure_ascii=False))
    elif sys.argv[1] == "press":
        role, name = sys.argv[2], sys.argv[3]
        for r, n, node in walk(app):
            if r == role and n == name:
                if "Action" not in node.get_interfaces() or node.get_n_actions() == 0:
                    print(json.dumps({"error": "no action"}))
                    return
                action = node.get_action_name(0)
                print(json.dumps({"pressed": node.do_action(0), "action": action}))
                return
        print(json.dumps({"error": f"no {role} named {name}"}))


main()
