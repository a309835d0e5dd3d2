"""A screen reader that listens from before the program starts: registers for the events that a reader learns
from, runs the accessibility main loop (in which the client keeps what it has read of each object and changes
it only as events tell), and writes one JSON line for each event as it comes: its type, detail, and the source's
name, role and path as this client now knows them. A focus event's name is what a reader would speak.

listening_client.py LOG  (prints "listening" once it is registered)"""

import json
import sys
import time

import pyatspi

KINDS = ("focus:", "object:state-changed:focused", "object:state-changed:expanded",
         "object:state-changed:checked", "object:state-changed:showing",
         "object:property-change:accessible-name", "object:property-change:accessible-description")


def main(log_path):
    log = open(log_path, "w", buffering=1)

    def heard(event):
        entry = {"t": time.monotonic(), "type": event.type, "detail": event.detail1}
        try:
            source = event.source
            entry.update(name=source.name, role=source.getRoleName(), path=source.path,
                         app=source.get_process_id())
            if event.type.startswith("object:property-change"):
                entry["value"] = str(event.any_data) if isinstance(event.any_data, str) else None
        except Exception:
            entry["gone"] = True  # Its source went meanwhile.
        log.write(json.dumps(entry) + "\n")

    pyatspi.Registry.registerEventListener(heard, *KINDS)
    print("listening", flush=True)
    pyatspi.Registry.start()


if __name__ == "__main__":
    main(sys.argv[1])
