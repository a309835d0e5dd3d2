#include "Host/DesktopComponents.h"

namespace korvane {

std::vector<std::string> desktopComponentIdentifiers() {
    return {// Shells and desktops
            "org.gnome.shell", "gnome-shell", "gnome-flashback", "com.rastersoft.ding", "org.kde.plasmashell",
            "plasmashell", "org.kde.krunner", "krunner", "cinnamon", "cinnamon2d", "xfdesktop",
            "nemo-desktop", "enlightenment", "dde-desktop", "sm.puri.phosh",

            // Compositors and window managers
            "mutter", "org.gnome.mutter", "metacity", "muffin", "marco", "kwin", "kwin_x11", "kwin_wayland",
            "org.kde.kwin", "xfwm4", "openbox", "fluxbox", "icewm", "i3", "awesome", "compiz", "picom",
            "compton", "gala", "budgie-wm", "sway", "weston", "labwc", "wayfire", "hyprland", "cosmic-comp",
            "xwayland",

            // Panels, docks and notifications
            "gnome-panel", "xfce4-panel", "mate-panel", "lxpanel", "lxqt-panel", "budgie-panel",
            "io.elementary.wingpanel", "com.system76.cosmicpanel", "dde-dock", "org.kde.latte-dock", "plank",
            "tint2", "polybar", "waybar", "i3bar", "trayer", "dunst", "mako", "xfce4-notifyd",
            "mate-notification-daemon", "lxqt-notificationd",

            // Session managers and screen lockers
            "gnome-session", "gnome-session-binary", "ksmserver", "org.kde.ksmserver", "xfce4-session",
            "mate-session", "cinnamon-session", "lxsession", "lxqt-session", "cosmic-session",
            "kscreenlocker_greet", "cinnamon-screensaver", "mate-screensaver", "xfce4-screensaver",
            "xscreensaver", "light-locker",

            // File managers
            "org.gnome.nautilus", "nautilus", "org.kde.dolphin", "dolphin", "thunar", "org.xfce.thunar",
            "nemo", "caja", "caja-browser", "pcmanfm", "pcmanfm-qt", "io.elementary.files",
            "com.system76.cosmicfiles", "dde-file-manager",

            // Settings
            "org.gnome.settings", "gnome-control-center", "systemsettings", "org.kde.systemsettings",
            "kdesystemsettings", "xfce-settings-manager", "xfce4-settings-manager", "xfsettingsd",
            "cinnamon-settings", "cinnamon-settings.py", "matecc", "mate-control-center",
            "mate-settings-daemon", "lxqt-config", "budgie-control-center",
            "org.buddiesofbudgie.controlcenter", "io.elementary.switchboard", "io.elementary.settings",
            "com.system76.cosmicsettings", "dde-control-center"};
}

} // namespace korvane
