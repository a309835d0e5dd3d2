"""A screen reader that listens from before the program starts, and keeps names as one does: it reads an
object's name once, when it first has to speak of it (not for a change of what shows), and from then on changes
it only as a name-change event tells; it never asks again. It writes one JSON line for each event as it comes: its type, detail, and the source's
name (as this client knows it), role and path, and for a focus the objects around it (the menu or list it is
in), each with its path, the name that this client knows it by, and its role. A focus event's name is what a reader would speak; a name that
changed with no event stays at the old one here, as it does for the reader.

listening_client.py LOG  (prints "listening" once it is registered)"""

import json
import sys
import time

import pyatspi

KINDS = ("focus:", "object:state-changed:focused", "object:state-changed:expanded",
         "object:state-changed:checked", "object:state-changed:showing",
         "object:property-change:accessible-name", "object:property-change:accessible-description",
         "object:property-change:accessible-value")


def main(log_path):
    log = open(log_path, "w", buffering=1)
    names = {}  # (process, path) to the name as last told

    def heard(event):
        entry = {"t": time.monotonic(), "type": event.type, "detail": event.detail1}
        try:
            source = event.source
            key = (source.get_process_id(), source.path)
            if event.type == "object:property-change:accessible-name":
                # The told name, which the accessibility library has also kept for the source.
                names[key] = event.any_data if isinstance(event.any_data, str) else source.name
            elif key not in names and event.type != "object:state-changed:showing":
                names[key] = source.name
            entry.update(name=names.get(key), role=source.getRoleName(), path=source.path, app=key[0])
            if event.type.startswith("focus") or event.type == "object:state-changed:focused":
                # A reader names the menu or list that the focus is in, by the name it keeps of it.
                context, parent = [], source.parent
                while parent is not None and len(context) < 6:
                    place = (parent.get_process_id(), parent.path)
                    names.setdefault(place, parent.name)
                    context.append([parent.path, names[place], parent.getRoleName()])
                    parent = parent.parent
                entry["context"] = context
            if event.type.startswith("object:property-change"):
                entry["value"] = event.any_data if isinstance(event.any_data, str) else None
                entry["kind"] = type(event.any_data).__name__
        except Exception:
            entry["gone"] = True  # Its source went meanwhile.
        log.write(json.dumps(entry) + "\n")

    pyatspi.Registry.registerEventListener(heard, *KINDS)
    print("listening", flush=True)
    pyatspi.Registry.start()


if __name__ == "__main__":
    main(sys.argv[1])
