"""A small X11 program with a window class of its own, for the quit requests of resource relief.

little_window.py CLASS MODE LOG: MODE "accept" closes on WM_DELETE_WINDOW, "refuse" only notes it, and
"changeling" becomes another program with the same pid (class CLASS + "Changed") once LOG + ".change" exists.
Every close request and every catchable signal is written to LOG."""

import os
import signal
import sys
import tkinter


def main(window_class, mode, log):
    def note(line):
        with open(log, "a") as stream:
            stream.write(line + "\n")

    for number in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP, signal.SIGQUIT, signal.SIGUSR1,
                   signal.SIGUSR2):
        signal.signal(number, lambda received, frame: note(f"signal {received}"))
    root = tkinter.Tk(className=window_class)
    root.title(f"{window_class} title that names no application")
    root.geometry("220x80")
    tkinter.Label(root, text=window_class).pack()

    def asked_to_close():
        note("WM_DELETE_WINDOW")
        if mode == "accept":
            root.destroy()

    root.protocol("WM_DELETE_WINDOW", asked_to_close)

    def watch():
        if mode == "changeling" and os.path.exists(log + ".change"):
            os.remove(log + ".change")
            root.destroy()
            os.execv(sys.executable, [sys.executable, __file__, window_class + "Changed", "refuse", log])
        root.after(100, watch)

    # Also lets Python run now and then, since a signal reaches it only between its instructions.
    root.after(100, watch)
    root.mainloop()
    note("exited")


if __name__ == "__main__":
    main(*sys.argv[1:4])
