"""A desktop portal that states only a colour scheme, for a private session bus. Each line on standard
input is a new scheme (0 none, 1 dark, 2 light), announced as a change."""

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


def main():
    DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    settings = Settings(bus, int(sys.argv[1]))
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
