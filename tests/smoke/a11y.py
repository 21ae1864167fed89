#!/usr/bin/python3
"""Reaches controls of a running Qt program through the accessibility bus.

  a11y.py ready                               starts the accessibility bus
  a11y.py text  PID WINDOW CONTROL EXPECTED   waits until CONTROL shows EXPECTED
  a11y.py press PID WINDOW CONTROL            presses CONTROL
  a11y.py find  PID WINDOW CONTROL            waits until WINDOW holds CONTROL
                                              (or a text whose first line is CONTROL)

Run "ready" before the program starts: a program that joins the bus while
the registry is still starting waits for it until D-Bus times out.

WINDOW is the caption of one of the program's visible windows, CONTROL the
accessible name of a control in it. Both commands wait up to
A11Y_TIMEOUT seconds (10 by default) for the window and the control to show
up; on failure they say what they last saw and exit with 1.
"""

import os
import sys
import time

import dbus

ACCESSIBLE = "org.a11y.atspi.Accessible"
ROOT = "/org/a11y/atspi/accessible/root"
STATE_SHOWING = 25  # ATSPI_STATE_SHOWING


def fail(message):
    print("a11y: " + message, file=sys.stderr)
    sys.exit(1)


def accessibility_bus():
    session = dbus.SessionBus()
    address = session.get_object("org.a11y.Bus", "/org/a11y/bus").GetAddress(dbus_interface="org.a11y.Bus")
    return dbus.bus.BusConnection(str(address))


def program_bus_name(bus, pid):
    daemon = bus.get_object("org.freedesktop.DBus", "/org/freedesktop/DBus")
    for name in daemon.ListNames(dbus_interface="org.freedesktop.DBus"):
        if not name.startswith(":"):
            continue
        try:
            if daemon.GetConnectionUnixProcessID(name, dbus_interface="org.freedesktop.DBus") == pid:
                return str(name)
        except dbus.DBusException:
            pass  # the connection went away meanwhile
    return None


class Node:
    def __init__(self, bus, name, path):
        self.bus, self.name, self.path = bus, name, path
        self.obj = bus.get_object(name, path, introspect=False)

    def prop(self, interface, key):
        return self.obj.Get(interface, key, dbus_interface="org.freedesktop.DBus.Properties")

    def label(self):
        return str(self.prop(ACCESSIBLE, "Name"))

    def children(self):
        return [Node(self.bus, str(name), str(path))
                for name, path in self.obj.GetChildren(dbus_interface=ACCESSIBLE)]

    def showing(self):
        low = int(self.obj.GetState(dbus_interface=ACCESSIBLE)[0])
        return bool(low & (1 << STATE_SHOWING))

    def find(self, label, first_line=False):
        """The first control named label (or, with first_line, whose name
        begins with the line label, as a box's text does)."""
        for child in self.children():
            name = child.label()
            if name == label or (first_line and name.split("\n")[0] == label):
                return child
            found = child.find(label, first_line)
            if found:
                return found
        return None

    def text(self):
        count = int(self.prop("org.a11y.atspi.Text", "CharacterCount"))
        return str(self.obj.GetText(0, count, dbus_interface="org.a11y.atspi.Text"))

    def press(self):
        actions = [str(action[0]) for action in self.obj.GetActions(dbus_interface="org.a11y.atspi.Action")]
        if "Press" not in actions:
            fail("%s offers no Press action (only %s)" % (self.label(), actions))
        if not self.obj.DoAction(actions.index("Press"), dbus_interface="org.a11y.atspi.Action"):
            fail("%s refused the Press action" % self.label())


def find_control(bus, pid, window, control, first_line=False):
    """The control, or None and what was seen instead."""
    name = program_bus_name(bus, pid)
    if not name:
        return None, "program %d is not on the accessibility bus" % pid
    windows = [node for node in Node(bus, name, ROOT).children() if node.showing()]
    shown = [node for node in windows if node.label() == window]
    if not shown:
        return None, "no window %r among %r" % (window, [node.label() for node in windows])
    found = shown[0].find(control, first_line)
    if not found:
        return None, "no control %r in window %r" % (control, window)
    return found, ""


def main():
    if sys.argv[1:] == ["ready"]:
        registry = accessibility_bus().get_object("org.a11y.atspi.Registry", ROOT, introspect=False)
        registry.GetChildren(dbus_interface=ACCESSIBLE)
        return
    if len(sys.argv) < 5 or sys.argv[1] not in ("text", "press", "find"):
        fail(__doc__.strip())
    command, pid, window, control = sys.argv[1], int(sys.argv[2]), sys.argv[3], sys.argv[4]
    expected = sys.argv[5] if command == "text" else None
    deadline = time.monotonic() + float(os.environ.get("A11Y_TIMEOUT", "10"))
    bus = accessibility_bus()
    seen = ""
    while True:
        try:
            node, seen = find_control(bus, pid, window, control, command == "find")
            if node and command == "press":
                node.press()
                return
            if node and command == "find":
                return
            if node:
                seen = "%r shows %r" % (control, node.text())
                if node.text() == expected:
                    return
        except dbus.DBusException as error:
            seen = str(error)
        if time.monotonic() > deadline:
            fail(seen)
        time.sleep(0.05)


if __name__ == "__main__":
    main()
