#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWindow>

namespace korvane {

/// Speaks a short text through the screen reader, as an alert of the given window.
class AccessibilityAnnouncer : public QObject {
    Q_OBJECT

public:
    explicit AccessibilityAnnouncer(QObject* parent = nullptr);

    void setWindow(QWindow* window) { window_ = window; }
    QWindow* window() const { return window_; }
    const QString& text() const { return text_; }

    void announce(const QString& text);

private:
    QPointer<QWindow> window_;
    QString text_;
};

} // namespace korvane
