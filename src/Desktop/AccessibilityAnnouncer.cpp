#include "Desktop/AccessibilityAnnouncer.h"

#include <QAccessible>
#include <QAccessibleObject>

namespace korvane {
namespace {

/// The alert itself: its name is the text, and it hangs below the window so that readers place it.
class AnnouncementInterface : public QAccessibleObject {
public:
    explicit AnnouncementInterface(AccessibilityAnnouncer* announcer)
        : QAccessibleObject(announcer), announcer_(announcer) {}

    QAccessibleInterface* parent() const override {
        return announcer_->window() ? QAccessible::queryAccessibleInterface(announcer_->window()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text type) const override {
        return type == QAccessible::Name || type == QAccessible::Description ? announcer_->text() : QString();
    }
    QAccessible::Role role() const override { return QAccessible::AlertMessage; }
    QAccessible::State state() const override { return {}; }
    QWindow* window() const override { return announcer_->window(); }

private:
    AccessibilityAnnouncer* announcer_;
};

QAccessibleInterface* makeInterface(const QString& key, QObject* object) {
    if (key == QLatin1String("korvane::AccessibilityAnnouncer"))
        return new AnnouncementInterface(static_cast<AccessibilityAnnouncer*>(object));
    return nullptr;
}

} // namespace

AccessibilityAnnouncer::AccessibilityAnnouncer(QObject* parent) : QObject(parent) {
    static const bool installed = [] {
        QAccessible::installFactory(makeInterface);
        return true;
    }();
    (void)installed;
}

void AccessibilityAnnouncer::announce(const QString& text) {
    if (text.isEmpty())
        return;
    text_ = text;
    if (!QAccessible::isActive())
        return;
    // Screen readers speak an alert when it shows; the alert event itself is for those that listen for it.
    for (const QAccessible::Event type :
         {QAccessible::NameChanged, QAccessible::ObjectShow, QAccessible::Alert}) {
        QAccessibleEvent event(this, type);
        QAccessible::updateAccessibility(&event);
    }
}

} // namespace korvane
