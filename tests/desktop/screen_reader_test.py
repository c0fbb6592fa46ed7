#!/usr/bin/python3
"""The app on a real X display (Xvfb) as a screen reader meets it on the
desktop's accessibility bus: the tree through pyatspi, a solve by actions
alone read back through the text interface, the results document, a list's
choice in two languages, and every event the app sends, checked as it comes
for a well-formed signature and a source that still answers.

Run by ctest as: xvfb-run -a dbus-run-session -- python3 this_file QUILVANE
"""

import os
import subprocess
import sys
import tempfile
import time
import unittest

import pyatspi
from gi.repository import Gio, GLib

APP = None          # the quilvane binary, from the command line
TIMEOUT = 30        # seconds any one wait may take (sanitizer builds are slow)

CLEAR_ALL = "Clear all"   # the C key, as a reader names it

# What libatspi accepts of an event signal; anything else it drops as malformed.
GOOD_SIGNATURES = {"(siiva{sv})", "(siiv(so))"}


def pump():
    ctx = GLib.MainContext.default()
    while ctx.pending():
        ctx.iteration(False)


def wait_for(what, condition, timeout=TIMEOUT):
    """Polls condition (pumping the main loop) until it holds; fails after timeout."""
    end = time.monotonic() + timeout
    while True:
        pump()
        try:
            value = condition()
        except GLib.Error:
            value = None
        if value:
            return value
        if time.monotonic() > end:
            raise AssertionError("timed out waiting for " + what)
        time.sleep(0.02)


class Bus:
    """The accessibility bus, watched for every event signal of the app."""

    def __init__(self):
        session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                                    GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, 20000, None).unpack()[0]
        flags = Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION
        self.connection = Gio.DBusConnection.new_for_address_sync(address, flags, None, None)
        self.events = []
        self.problems = []
        self.removed = set()   # paths the app said it took away, until it adds them again
        for interface in ("org.a11y.atspi.Event.Object", "org.a11y.atspi.Event.Focus"):
            self.connection.signal_subscribe(None, interface, None, None, None, Gio.DBusSignalFlags.NONE,
                                             self._signal)

    def alive(self, sender, path):
        try:
            self.connection.call_sync(sender, path, "org.a11y.atspi.Accessible", "GetRole", None, None,
                                      Gio.DBusCallFlags.NONE, 20000, None)
            return True
        except GLib.Error:
            return False

    def _signal(self, _connection, sender, path, interface, member, parameters):
        signature = parameters.get_type_string()
        event = {"member": member, "path": path, "sender": sender, "signature": signature}
        if signature not in GOOD_SIGNATURES:
            self.problems.append("malformed %s %s on %s" % (member, signature, path))
        else:
            kind, detail1, detail2, data = parameters.unpack()[:4]
            event.update(kind=kind, detail1=detail1, detail2=detail2, data=data)
            # Nothing may come from an object after the app said it went.
            if (sender, path) in self.removed:
                self.problems.append("%s %s from %s, which had gone" % (member, kind, path))
            if member == "ChildrenChanged" and kind == "remove":
                self.removed.add(tuple(data))
            if member == "ChildrenChanged" and kind == "add":
                self.removed.discard(tuple(data))
                # A reader asks the new child about itself as it hears of it.
                if tuple(data) not in self.removed and not self.alive(*data):
                    self.problems.append("children-changed add of %s, which does not answer" % (data,))
        self.events.append(event)

    def app_named(self, name):
        """The bus name of the application of that name, as the registry's desktop lists it."""
        def call(sender, path, method, reply):
            return self.connection.call_sync(sender, path, "org.a11y.atspi.Accessible", method, None,
                                             GLib.VariantType(reply), Gio.DBusCallFlags.NONE, 20000,
                                             None).unpack()[0]
        for sender, path in call("org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root", "GetChildren",
                                 "(a(so))"):
            value = self.connection.call_sync(sender, path, "org.freedesktop.DBus.Properties", "Get",
                                              GLib.Variant("(ss)", ("org.a11y.atspi.Accessible", "Name")),
                                              None, Gio.DBusCallFlags.NONE, 20000, None).unpack()[0]
            if value == name:
                return sender
        raise AssertionError("no application named " + name)

    def settle(self, app_name):
        """Every event sent before now has arrived: a round trip to the app on this connection."""
        self.connection.call_sync(app_name, "/org/a11y/atspi/accessible/root", "org.a11y.atspi.Accessible",
                                  "GetRole", None, None, Gio.DBusCallFlags.NONE, 20000, None)
        pump()

    def take(self):
        events, self.events = self.events, []
        return events


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


class ScreenReader(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.home = tempfile.TemporaryDirectory()
        env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                   HOME=cls.home.name, XDG_DATA_HOME=os.path.join(cls.home.name, "data"),
                   XDG_CONFIG_HOME=os.path.join(cls.home.name, "config"), LANG="en_US.UTF-8",
                   LANGUAGE="en", LC_ALL="en_US.UTF-8")
        # The registry hands the app only the events someone listens for.
        cls.heard = []
        cls.listener = lambda event: cls.heard.append(event.type)
        pyatspi.Registry.registerEventListener(cls.listener, "object:children-changed", "object:state-changed",
                                               "object:text-changed", "object:property-change", "focus:")
        cls.bus = Bus()
        cls.log = open(os.path.join(cls.home.name, "app.log"), "w+")
        cls.process = subprocess.Popen([APP], env=env, stdout=cls.log, stderr=subprocess.STDOUT)

        def found():
            if cls.process.poll() is not None:
                raise AssertionError("the app ended early:\n" + cls.app_output())
            desktop = pyatspi.Registry.getDesktop(0)
            for i in range(desktop.childCount):
                app = desktop.getChildAtIndex(i)
                if app is not None and app.name == "Quilvane" and app.childCount > 0:
                    return app

        cls.app = wait_for("the app on the bus", found)
        cls.app_name = cls.bus.app_named("Quilvane")

    @classmethod
    def tearDownClass(cls):
        pyatspi.Registry.deregisterEventListener(cls.listener, "object:children-changed", "object:state-changed",
                                                 "object:text-changed", "object:property-change", "focus:")
        cls.process.terminate()
        cls.process.wait(timeout=TIMEOUT)
        cls.log.close()
        cls.home.cleanup()

    @classmethod
    def app_output(cls):
        cls.log.flush()
        cls.log.seek(0)
        return cls.log.read()

    def tearDown(self):
        output = self.app_output()
        for mark in ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:"):
            self.assertNotIn(mark, output)
        problems, self.bus.problems = self.bus.problems, []
        self.assertEqual(problems, [])

    # ---- finding and acting ----

    def view(self):
        return self.app.getChildAtIndex(0)

    def controls(self, role, name):
        return [n for n in walk(self.view()) if n.getRoleName() == role and n.name == name and showing(n)]

    def control(self, role, name):
        return wait_for("a showing %s %r" % (role, name), lambda: (self.controls(role, name) or [None])[0])

    def press(self, role, name):
        node = self.control(role, name)
        action = node.queryAction()
        names = [action.getName(i).lower() for i in range(action.nActions)]
        action.doAction(names.index("press"))
        self.bus.settle(self.app_name)

    def text_of(self, node):
        text = node.queryText()
        return text.getText(0, text.characterCount)

    def field_text(self, name):
        return self.text_of(self.control("text", name))

    def clear(self):
        """A field's tap brings the keypad up; its C key clears every field."""
        self.press("text", "Height(h)")
        self.press("push button", CLEAR_ALL)

    def solve_three_four(self):
        self.clear()
        self.press("text", "Height(h)")
        self.press("push button", "3")
        self.press("text", "Base(b)")
        self.press("push button", "4")
        self.press("push button", "Calculate")

    # ---- the tests ----

    def test_every_showing_control_has_a_role_and_a_name(self):
        self.press("text", "Height(h)")   # the keypad view shows the most controls
        seen = 0
        for node in walk(self.view()):
            if node is self.view() or not showing(node):
                continue
            seen += 1
            self.assertNotIn(node.getRoleName(), ("unknown", "invalid"), node)
            self.assertNotEqual(node.name.strip(), "", "a showing %s without a name" % node.getRoleName())
        self.assertGreater(seen, 20)
        keys = [n.name for n in walk(self.view()) if n.getRoleName() == "push button" and showing(n)]
        keypad = ["7", "8", "9", "Delete character", "4", "5", "6", CLEAR_ALL, "1", "2", "3", "Clear entry",
                  "0", "Calculate", "Decimal point"]
        self.assertEqual([k for k in keys if k in keypad], keypad, "the keypad is read row by row, as Tab goes")

    def test_a_value_field_is_read_through_its_text_and_labelled_by_its_caption(self):
        self.clear()
        self.press("text", "Height(h)")
        field = self.control("text", "Height(h)")
        self.assertIn("Text", pyatspi.listInterfaces(field))
        state = field.getState()
        self.assertTrue(state.contains(pyatspi.STATE_SELECTED))
        self.assertTrue(state.contains(pyatspi.STATE_EDITABLE), "the field typing goes into")
        labels = [r for r in field.getRelationSet() if r.getRelationType() == pyatspi.RELATION_LABELLED_BY]
        self.assertEqual(len(labels), 1)
        caption = labels[0].getTarget(0)
        self.assertEqual((caption.getRoleName(), caption.name), ("label", "Height(h)"))
        other = self.control("text", "Base(b)").getState()
        self.assertFalse(other.contains(pyatspi.STATE_SELECTED))
        self.assertFalse(other.contains(pyatspi.STATE_EDITABLE))

    def test_a_solve_by_actions_alone_is_read_back_through_the_text_interface(self):
        self.solve_three_four()
        wait_for("the hypotenuse", lambda: self.field_text("Hypotenuse(H)") == "5")
        values = [self.field_text(n) for n in ("Hypotenuse(H)", "Angle α", "Angle β", "Perimeter", "Area")]
        self.assertEqual(values, ["5", "36.87\u02da", "53.13\u02da", "12", "6"])
        field = self.control("text", "Angle α")
        text = field.queryText()
        self.assertEqual(text.characterCount, 6)
        self.assertEqual(text.getText(3, 5), "87")
        self.assertEqual(text.getNSelections(), 0)
        self.assertTrue(field.getState().contains(pyatspi.STATE_READ_ONLY), "a computed value takes no input")
        # The reader lands on the result without hunting.
        self.assertTrue(self.control("text", "Hypotenuse(H)").getState().contains(pyatspi.STATE_FOCUSED))

    def test_the_results_document_is_read_through_its_text(self):
        self.solve_three_four()
        wait_for("the hypotenuse", lambda: self.field_text("Hypotenuse(H)") == "5")
        self.press("push button", "History")
        document = self.control("document frame", "Results")
        text = wait_for("the results text", lambda: self.text_of(document))
        self.assertIn("5", text)
        self.assertIn("36.87", text)
        self.press("push button", "Hide results")

    def chosen(self, node):
        return [i.name for i in node if i.getState().contains(pyatspi.STATE_SELECTED)]

    def choose(self, list_name, item_name):
        items = [i for i in self.control("list", list_name) if i.name == item_name]
        self.assertEqual(len(items), 1, item_name)
        items[0].queryAction().doAction(0)
        self.bus.settle(self.app_name)

    def open_settings(self):
        # The settings button comes first on the screen, named in the screen's language.
        first = wait_for("the toolbar", lambda: self.view().getChildAtIndex(0))
        first.queryAction().doAction(0)
        self.bus.settle(self.app_name)
        return wait_for("the settings", lambda: [n for n in walk(self.view()) if n.getRoleName() == "list"])

    def test_a_lists_choice_is_read_in_two_languages(self):
        lists = self.open_settings()
        language = lists[0]
        self.assertEqual((language.name, language.description), ("Language", "English"))
        self.assertEqual(self.chosen(language), ["English"])
        self.choose("Language", "Deutsch")
        language = self.control("list", "Language")
        self.assertEqual(language.description, "Deutsch", "the choice is read at once")
        self.assertEqual(self.chosen(language), ["Deutsch"])
        self.press("push button", "OK")

        lists = self.open_settings()
        language, places = lists[0], lists[1]
        self.assertEqual((language.name, language.description), ("Sprache", "Deutsch"))
        self.assertEqual(places.description, "2")
        self.assertEqual(self.chosen(places), ["2"])
        self.choose("Sprache", "English")
        self.press("push button", "OK")
        self.assertEqual(self.open_settings()[0].description, "English")
        self.press("push button", "OK")

    def test_the_events_of_a_tap_a_digit_a_solve_and_a_rebuild(self):
        self.clear()
        self.bus.take()

        self.press("text", "Base(b)")
        tap = self.bus.take()
        field = self.control("text", "Base(b)")
        self.assertTrue(any(e["member"] == "StateChanged" and e.get("kind") == "selected" and e["detail1"] == 1
                            for e in tap), tap)

        self.press("push button", "4")
        digit = self.bus.take()
        inserted = [e for e in digit if e["member"] == "TextChanged" and e.get("kind") == "insert"]
        self.assertEqual([e["data"] for e in inserted], ["4"], digit)
        self.assertEqual(self.text_of(field), "4")

        self.press("text", "Height(h)")
        self.press("push button", "3")
        self.bus.take()
        self.press("push button", "Calculate")
        solve = self.bus.take()
        solved = [e["data"] for e in solve if e["member"] == "TextChanged" and e.get("kind") == "insert"]
        self.assertIn("5", solved)
        self.assertIn("36.87\u02da", solved)
        # The focus goes to the first result.
        self.assertTrue(any(e["member"] == "Focus" for e in solve), solve)
        self.assertTrue(self.control("text", "Hypotenuse(H)").getState().contains(pyatspi.STATE_FOCUSED))

        self.press("text", "Height(h)")
        self.bus.take()
        self.press("push button", CLEAR_ALL)
        cleared = [e["data"] for e in self.bus.take() if e["member"] == "TextChanged" and e.get("kind") == "delete"]
        for value in ("3", "4", "5", "36.87\u02da"):
            self.assertIn(value, cleared)

        # The other mode's fields are built anew: the old ones go, the new ones come.
        self.press("push button", "Triangle")
        rebuild = self.bus.take()
        self.press("push button", "Right Triangle")
        changes = [e for e in rebuild if e["member"] == "ChildrenChanged"]
        self.assertTrue(any(e["kind"] == "remove" for e in changes), rebuild)
        self.assertTrue(any(e["kind"] == "add" for e in changes), rebuild)
        # The tree the reader holds now is the app's: every child answers.
        for node in walk(self.view()):
            self.assertTrue(node.getRoleName())


if __name__ == "__main__":
    APP = sys.argv.pop(1)
    unittest.main(verbosity=2)
