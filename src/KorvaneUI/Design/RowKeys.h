#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlregistration.h>

namespace korvane {

/// Tab, Shift+Tab, the arrows, Home, End, PageUp and PageDown through a list's rows. A lazy list makes only
/// the rows near its viewport, in an order of their own, so the window's focus chain would end at the last
/// row made and meet rows out of order: this takes Tab from a row's last control (Shift+Tab from its first)
/// to the next row (the previous one) by index, making it and bringing it into view first, and past the last
/// row (the first) out of the list. Tab from outside enters the list at its first row, Shift+Tab at its last.
/// Up and Down go to the control in the same place of the row above or below, Home and End to that of the
/// first and the last row, PageUp and PageDown to that of the row a view's worth of rows away. The view is a
/// `ListView`, or a positioner that holds all its rows inside a page that scrolls. A lazy list lets go of a
/// row that scrolls out of its view, to end it or to draw another row with it: the focus that the row held
/// moves to the list, which keeps the row's place, and the next of these keys goes on from that row.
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
    /// Home, End, PageUp or PageDown: moves the focus to the control in the same place of the first row, the
    /// last, or the row a view's worth away; whether the key was this list's.
    Q_INVOKABLE bool jump(int key);
    /// Whether the list holds the focus in place of a row that scrolled out of its view.
    Q_INVOKABLE bool holdsPlace() const;

signals:
    void viewChanged();

private slots:
    /// The focused row's item, put aside by the list to draw another row later.
    void heldPooled();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void followWindow();
    /// Where the focus now is: the row that holds it, kept while the list itself holds it.
    void followFocus();
    /// With the focus on the list after its row was let go of: the row made again, and the focus back on it.
    bool comeBack();
    /// The focused row's item, ended by the list.
    void heldEnded();
    bool lazy() const;
    QQuickItem* content() const;
    /// A positioner's rows, in their order.
    QList<QQuickItem*> rows() const;
    /// The area whose viewport shows the rows: the list view itself, else the page that scrolls around it.
    QQuickItem* viewport() const;
    /// The row a view's height on from `row`, at `index`, in the direction `by`.
    int pageFrom(QQuickItem* row, int index, int by) const;
    /// The focused row and the place of the focused control in it; a null row when the focus is not in one.
    QQuickItem* focusedRow(int* index, int* column) const;
    /// The row, a child of the list's content, that holds `item`; null when it is not in this list.
    QQuickItem* rowOf(QQuickItem* item) const;
    int indexOf(QQuickItem* row) const;
    int count() const;
    /// The row at `index`, made and brought into view.
    QQuickItem* madeRow(int index) const;
    /// From row `index` on in one direction, the first row that has a control that takes Tab, and its focus.
    bool focusFrom(int index, int by, bool first, int column = -1, int stop = -2);
    bool tab(bool forward);
    bool enter(bool forward);
    /// Whether Tab or Shift+Tab from the focused item is this list's to take.
    bool takes(QQuickItem* focus, bool forward) const;

    QPointer<QQuickItem> view_;
    QPointer<QQuickWindow> window_;
    QPointer<QQuickItem> heldItem_;
    QList<QMetaObject::Connection> heldConnections_;
    // The row that holds the focus, or held it before the list let go of it, and the control's place in it.
    int heldRow_ = -1;
    int heldColumn_ = 0;
    // Whether the list holds the focus for a row that the user scrolled out of its view.
    bool placeKept_ = false;
};

} // namespace korvane
