"""A desktop portal for a private session bus: a colour scheme and a file chooser. Each line on standard
input is a new scheme (0 none, 1 dark, 2 light), announced as a change. The chooser writes each call it takes
to standard output as a line of JSON and answers it with the URIs after `--choose`, or cancels it when there
are none.

fake_portal.py SCHEME [--choose URI...]"""

import json
import sys
import threading

import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

GROUP = "org.freedesktop.appearance"
KEY = "color-scheme"


class Settings(dbus.service.Object):
    def __init__(self, bus, scheme):
        super().__init__(bus, "/org/freedesktop/portal/desktop")
        self.scheme = scheme

    @dbus.service.method("org.freedesktop.portal.Settings", in_signature="ss", out_signature="v")
    def ReadOne(self, group, key):
        if (group, key) != (GROUP, KEY):
            raise dbus.exceptions.DBusException("no such setting",
                                                name="org.freedesktop.portal.Error.NotFound")
        return dbus.UInt32(self.scheme, variant_level=1)

    @dbus.service.signal("org.freedesktop.portal.Settings", signature="ssv")
    def SettingChanged(self, group, key, value):
        pass

    def change(self, scheme):
        self.scheme = scheme
        self.SettingChanged(GROUP, KEY, dbus.UInt32(scheme, variant_level=1))


def plain(value):
    """A D-Bus value as JSON: byte arrays as lists of numbers."""
    if isinstance(value, dbus.ByteArray):
        return list(bytes(value))
    if isinstance(value, (dbus.Array, list, dbus.Struct, tuple)):
        if value and all(isinstance(item, dbus.Byte) for item in value):
            return [int(item) for item in value]
        return [plain(item) for item in value]
    if isinstance(value, (dbus.Dictionary, dict)):
        return {str(key): plain(item) for key, item in value.items()}
    if isinstance(value, dbus.Boolean):
        return bool(value)
    if isinstance(value, (dbus.Int32, dbus.UInt32, dbus.Int64, dbus.UInt64, dbus.Byte)):
        return int(value)
    return str(value)


class Request(dbus.service.Object):
    @dbus.service.signal("org.freedesktop.portal.Request", signature="ua{sv}")
    def Response(self, response, results):
        pass


class Portal(Settings):
    """Both interfaces on the portal's one object."""

    def __init__(self, bus, scheme, uris):
        super().__init__(bus, scheme)
        self.bus = bus
        self.uris = uris
        self.requests = []

    def answer(self, method, parent, title, options, sender):
        print(json.dumps({"method": method, "parent": str(parent), "title": str(title),
                          "options": plain(options)}), flush=True)
        token = str(options.get("handle_token", "t%d" % len(self.requests)))
        handle = "/org/freedesktop/portal/desktop/request/%s/%s" % (sender[1:].replace(".", "_"), token)
        request = Request(self.bus, handle)
        self.requests.append(request)
        if self.uris:
            results = dbus.Dictionary({"uris": dbus.Array(self.uris, signature="s")}, signature="sv")
            GLib.timeout_add(50, lambda: request.Response(dbus.UInt32(0), results) and False)
        else:
            GLib.timeout_add(50, lambda: request.Response(dbus.UInt32(1), dbus.Dictionary({}, signature="sv"))
                             and False)
        return dbus.ObjectPath(handle)

    @dbus.service.method("org.freedesktop.portal.FileChooser", in_signature="ssa{sv}", out_signature="o",
                         sender_keyword="sender")
    def OpenFile(self, parent, title, options, sender=None):
        return self.answer("OpenFile", parent, title, options, sender)

    @dbus.service.method("org.freedesktop.portal.FileChooser", in_signature="ssa{sv}", out_signature="o",
                         sender_keyword="sender")
    def SaveFile(self, parent, title, options, sender=None):
        return self.answer("SaveFile", parent, title, options, sender)


def main():
    DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    uris = sys.argv[sys.argv.index("--choose") + 1:] if "--choose" in sys.argv else []
    settings = Portal(bus, int(sys.argv[1]), uris)
    name = dbus.service.BusName("org.freedesktop.portal.Desktop", bus)
    loop = GLib.MainLoop()

    def read_lines():
        for line in sys.stdin:
            GLib.idle_add(settings.change, int(line))
        GLib.idle_add(loop.quit)

    threading.Thread(target=read_lines, daemon=True).start()
    print("ready", flush=True)
    loop.run()
    del name


if __name__ == "__main__":
    main()
