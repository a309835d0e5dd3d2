#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlregistration.h>

namespace korvane {

/// Tab, Shift+Tab and the arrows through a lazy list's rows. The list makes only the rows near its viewport,
/// in an order of their own, so the window's focus chain would end at the last row made and meet rows out of
/// order: this takes Tab from a row's last control (Shift+Tab from its first) to the next row (the previous
/// one) by index, making it and bringing it into view first, and past the last row (the first) out of the
/// list. Tab from outside enters the list at its first row, Shift+Tab at its last. Up and Down go to the
/// control in the same place of the row above or below.
class RowKeys : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* view READ view WRITE setView NOTIFY viewChanged)

public:
    explicit RowKeys(QObject* parent = nullptr);
    ~RowKeys() override;

    QQuickItem* view() const { return view_; }
    void setView(QQuickItem* view);

    /// Moves the focus from the focused row `by` rows on, to the control in the same place; whether it moved.
    Q_INVOKABLE bool step(int by);

signals:
    void viewChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void followWindow();
    QQuickItem* content() const;
    /// The row, a child of the list's content, that holds `item`; null when it is not in this list.
    QQuickItem* rowOf(QQuickItem* item) const;
    int indexOf(QQuickItem* row) const;
    int count() const;
    /// The row at `index`, made and brought into view.
    QQuickItem* madeRow(int index) const;
    /// From row `index` on in one direction, the first row that has a control that takes Tab, and its focus.
    bool focusFrom(int index, int by, bool first, int column = -1);
    bool tab(bool forward);
    bool enter(bool forward);
    /// Whether Tab or Shift+Tab from the focused item is this list's to take.
    bool takes(QQuickItem* focus, bool forward) const;

    QPointer<QQuickItem> view_;
    QPointer<QQuickWindow> window_;
};

} // namespace korvane
