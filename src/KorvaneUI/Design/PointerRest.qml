import QtQuick

// Whether the pointer has moved since a list opened. Qt Quick hovers whatever opens under a pointer at rest,
// so a list opened from the keyboard would give its highlight to the entry under the pointer.
HoverHandler {
    id: rest

    property bool moved: false
    property point restingAt
    property bool placed: false

    function reset() {
        moved = false;
        placed = false;
    }

    onPointChanged: {
        if (moved || !hovered)
            return;
        const at = point.scenePosition;
        if (!placed) {
            restingAt = at;
            placed = true;
        } else if (Math.abs(at.x - restingAt.x) + Math.abs(at.y - restingAt.y) > 1) {
            moved = true;
        }
    }
}
