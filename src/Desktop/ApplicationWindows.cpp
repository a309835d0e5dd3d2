#include "Desktop/ApplicationWindows.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusVariant>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>

#include <xcb/res.h>
#include <xcb/xcb.h>

namespace korvane {
namespace {

struct Connection {
    xcb_connection_t* connection = nullptr;
    xcb_window_t root = 0;

    Connection() {
        const char* display = std::getenv("DISPLAY");
        if (!display || !*display)
            return;
        int screenNumber = 0;
        connection = xcb_connect(display, &screenNumber);
        if (xcb_connection_has_error(connection)) {
            xcb_disconnect(connection);
            connection = nullptr;
            return;
        }
        xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
        for (int i = 0; i < screenNumber && screens.rem; ++i)
            xcb_screen_next(&screens);
        if (screens.rem)
            root = screens.data->root;
    }
    ~Connection() {
        if (connection)
            xcb_disconnect(connection);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    explicit operator bool() const { return connection && root; }

    xcb_atom_t atom(std::string_view name) const {
        auto cookie = xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data());
        std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
            xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
        return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }

    using Property = std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)>;
    Property property(xcb_window_t window, xcb_atom_t name, xcb_atom_t type,
                      std::uint32_t longs = 1024) const {
        auto cookie = xcb_get_property(connection, 0, window, name, type, 0, longs);
        return Property(xcb_get_property_reply(connection, cookie, nullptr), &std::free);
    }

    std::vector<xcb_atom_t> atoms(xcb_window_t window, xcb_atom_t name) const {
        const Property reply = property(window, name, XCB_ATOM_ATOM);
        if (!reply || reply->format != 32)
            return {};
        const auto* values = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
        return {values, values + xcb_get_property_value_length(reply.get()) / 4};
    }

    std::vector<xcb_window_t> windows(xcb_window_t window, xcb_atom_t name) const {
        const Property reply = property(window, name, XCB_ATOM_WINDOW);
        if (!reply || reply->format != 32)
            return {};
        const auto* values = static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
        return {values, values + xcb_get_property_value_length(reply.get()) / 4};
    }

    // Windows that a window manager does not list are taken from the tree, if they are mapped and named.
    std::vector<xcb_window_t> topLevelWindows() const {
        if (auto listed = windows(root, atom("_NET_CLIENT_LIST")); !listed.empty())
            return listed;
        std::vector<xcb_window_t> found;
        std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> tree(
            xcb_query_tree_reply(connection, xcb_query_tree(connection, root), nullptr), &std::free);
        if (!tree)
            return found;
        const xcb_window_t* children = xcb_query_tree_children(tree.get());
        for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
            std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> attributes(
                xcb_get_window_attributes_reply(connection,
                                                xcb_get_window_attributes(connection, children[i]), nullptr),
                &std::free);
            if (attributes && !attributes->override_redirect &&
                attributes->map_state == XCB_MAP_STATE_VIEWABLE)
                found.push_back(children[i]);
        }
        return found;
    }

    std::optional<std::int32_t> processOf(xcb_window_t window) const {
        xcb_res_client_id_spec_t spec{window, XCB_RES_CLIENT_ID_MASK_LOCAL_CLIENT_PID};
        std::unique_ptr<xcb_res_query_client_ids_reply_t, decltype(&std::free)> reply(
            xcb_res_query_client_ids_reply(connection, xcb_res_query_client_ids(connection, 1, &spec),
                                           nullptr),
            &std::free);
        if (!reply)
            return std::nullopt;
        for (auto ids = xcb_res_query_client_ids_ids_iterator(reply.get()); ids.rem;
             xcb_res_client_id_value_next(&ids)) {
            if ((ids.data->spec.mask & XCB_RES_CLIENT_ID_MASK_LOCAL_CLIENT_PID) &&
                xcb_res_client_id_value_value_length(ids.data) == 1)
                return static_cast<std::int32_t>(*xcb_res_client_id_value_value(ids.data));
        }
        return std::nullopt;
    }

    std::string windowClass(xcb_window_t window) const {
        const Property reply = property(window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING);
        if (!reply || reply->format != 8)
            return {};
        const std::string_view value(static_cast<const char*>(xcb_get_property_value(reply.get())),
                                     static_cast<std::size_t>(xcb_get_property_value_length(reply.get())));
        // "instance\0Class\0"
        const auto nul = value.find('\0');
        if (nul == std::string_view::npos)
            return {};
        std::string_view rest = value.substr(nul + 1);
        if (const auto end = rest.find('\0'); end != std::string_view::npos)
            rest = rest.substr(0, end);
        return std::string(rest);
    }

    // Without a type, a window that is not transient for another counts as normal.
    bool isNormal(xcb_window_t window) const {
        const auto types = atoms(window, atom("_NET_WM_WINDOW_TYPE"));
        if (types.empty())
            return windows(window, XCB_ATOM_WM_TRANSIENT_FOR).empty();
        return types.front() == atom("_NET_WM_WINDOW_TYPE_NORMAL");
    }
};

} // namespace

std::vector<ApplicationWindow> ApplicationWindows::normalTopLevelWindows() {
    const Connection x;
    if (!x)
        return {};
    const xcb_atom_t protocols = x.atom("WM_PROTOCOLS"), deleteWindow = x.atom("WM_DELETE_WINDOW");
    const auto active = x.windows(x.root, x.atom("_NET_ACTIVE_WINDOW"));
    std::vector<ApplicationWindow> found;
    for (const xcb_window_t window : x.topLevelWindows()) {
        if (!x.isNormal(window))
            continue;
        const auto pid = x.processOf(window);
        if (!pid || *pid <= 0)
            continue;
        const auto supported = x.atoms(window, protocols);
        found.push_back({.window = window,
                         .processIdentifier = *pid,
                         .windowClass = x.windowClass(window),
                         .acceptsCloseRequest = std::ranges::find(supported, deleteWindow) != supported.end(),
                         .isActive = !active.empty() && active.front() == window});
    }
    return found;
}

bool ApplicationWindows::requestClose(std::uint32_t window, std::int32_t processIdentifier) {
    const Connection x;
    if (!x || x.processOf(window) != processIdentifier)
        return false;
    const xcb_atom_t protocols = x.atom("WM_PROTOCOLS"), deleteWindow = x.atom("WM_DELETE_WINDOW");
    const auto supported = x.atoms(window, protocols);
    if (std::ranges::find(supported, deleteWindow) == supported.end())
        return false;
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = protocols;
    event.data.data32[0] = deleteWindow;
    event.data.data32[1] = XCB_CURRENT_TIME;
    const auto cookie = xcb_send_event_checked(x.connection, 0, window, XCB_EVENT_MASK_NO_EVENT,
                                               reinterpret_cast<const char*>(&event));
    std::unique_ptr<xcb_generic_error_t, decltype(&std::free)> error(xcb_request_check(x.connection, cookie),
                                                                     &std::free);
    return !error;
}

bool requestQuitAction(const std::string& desktopID, std::int32_t processIdentifier) {
    // Only a valid bus name can be an application's; the object path follows from it.
    const QString name = QString::fromStdString(desktopID);
    if (name.count(u'.') < 1 || name.startsWith(u'.') || name.endsWith(u'.') || name.size() > 255)
        return false;
    for (const QChar c : name)
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != u'.' && c != u'_' && c != u'-')
            return false;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface())
        return false;
    // The name must be held by the very process that the user chose.
    const QDBusReply<uint> owner = bus.interface()->servicePid(name);
    if (!owner.isValid() || static_cast<std::int32_t>(owner.value()) != processIdentifier)
        return false;
    QString path = u'/' + name;
    path.replace(u'.', u'/').replace(u'-', u'_');
    QDBusMessage list =
        QDBusMessage::createMethodCall(name, path, QStringLiteral("org.gtk.Actions"), QStringLiteral("List"));
    const QDBusReply<QStringList> actions = bus.call(list, QDBus::Block, 2000);
    if (!actions.isValid() || !actions.value().contains(QStringLiteral("quit")))
        return false;
    QDBusMessage activate = QDBusMessage::createMethodCall(
        name, path, QStringLiteral("org.freedesktop.Application"), QStringLiteral("ActivateAction"));
    activate << QStringLiteral("quit") << QVariantList() << QVariantMap();
    const QDBusMessage reply = bus.call(activate, QDBus::Block, 2000);
    return reply.type() == QDBusMessage::ReplyMessage;
}

} // namespace korvane
