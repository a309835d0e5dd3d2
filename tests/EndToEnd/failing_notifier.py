"""A notification service for a private session bus that takes the name and refuses every notification, as a
daemon that is there but cannot show one does. Says "ready" on standard output once it holds the name, and
runs until it is ended.

failing_notifier.py"""

import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

INTERFACE = "org.freedesktop.Notifications"


class Notifier(dbus.service.Object):
    @dbus.service.method(INTERFACE, in_signature="susssasa{sv}i", out_signature="u")
    def Notify(self, application, replaces, icon, summary, body, actions, hints, timeout):
        raise dbus.exceptions.DBusException("The notification could not be shown.",
                                            name="org.freedesktop.DBus.Error.Failed")

    @dbus.service.method(INTERFACE, out_signature="as")
    def GetCapabilities(self):
        return dbus.Array(["body"], signature="s")

    @dbus.service.method(INTERFACE, out_signature="ssss")
    def GetServerInformation(self):
        return ("failing notifier", "Korvane tests", "1", "1.2")


def main():
    DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    notifier = Notifier(bus, "/org/freedesktop/Notifications")
    name = dbus.service.BusName(INTERFACE, bus)
    print("ready", flush=True)
    GLib.MainLoop().run()
    del name, notifier


if __name__ == "__main__":
    main()
