#include "Support/Desktop.h"

#include <cstdlib>
#include <initializer_list>
#include <string>
#include <utility>

namespace korvane::testing {

void leaveTheDesktopAlone() {
    // The display, the accessibility bus and the desktop's own settings for Qt: a test that reached them
    // would draw on the user's screen, or lay out with the user's scale, style and theme instead of the
    // defaults.
    for (const char* name :
         {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "AT_SPI_BUS_ADDRESS", "XDG_SESSION_TYPE",
          "XDG_CURRENT_DESKTOP", "XDG_SESSION_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION",
          "GNOME_DESKTOP_SESSION_ID", "QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE", "QT_QUICK_CONTROLS_STYLE",
          "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_AUTO_SCREEN_SCALE_FACTOR",
          "QT_ENABLE_HIGHDPI_SCALING", "QT_FONT_DPI"})
        unsetenv(name);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // A bus address that no one answers: the user's session bus is never reached, and with an address set,
    // nothing starts a bus of its own for the display either.
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/dev/null", 1);
    // The folders that follow HOME, named where unset, as they would be by default: Mesa's shader cache, and
    // whatever else takes the home from the password database, then follows the HOME that the test was given.
    if (const char* home = std::getenv("HOME"); home && *home == '/') {
        for (const auto& [name, folder] : {std::pair{"XDG_CACHE_HOME", "/.cache"},
                                           {"XDG_CONFIG_HOME", "/.config"},
                                           {"XDG_DATA_HOME", "/.local/share"},
                                           {"XDG_STATE_HOME", "/.local/state"}})
            setenv(name, (std::string(home) + folder).c_str(), 0);
    }
}

} // namespace korvane::testing
