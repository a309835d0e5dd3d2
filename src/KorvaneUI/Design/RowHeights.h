#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <vector>

class QAbstractItemModel;

namespace korvane {

/// The height of a list that is as tall as its rows, up to `maximum`. Each row is made apart from the list,
/// by the list's own delegate, with the row's own data and at the width given, and kept out of sight, where
/// it settles as any row does: the machine's own fonts draw it, and the rows that the list has made, kept or
/// reused never enter its height. Only the rows within `maximum` are made, so that a list of any length
/// stays lazy.
///
/// `model` is an item model, whose roles a row takes as its properties, or an array, whose entries it takes
/// as `modelData`; each row takes its `index` too. A change of the data gives the rows made what changed of
/// theirs, so that only rows never made are made.
class RowHeights : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* delegate READ delegate WRITE setDelegate NOTIFY inputsChanged)
    Q_PROPERTY(QVariant model READ model WRITE setModel NOTIFY inputsChanged)
    Q_PROPERTY(qreal width READ width WRITE setWidth NOTIFY inputsChanged)
    Q_PROPERTY(qreal spacing READ spacing WRITE setSpacing NOTIFY inputsChanged)
    Q_PROPERTY(qreal maximum READ maximum WRITE setMaximum NOTIFY inputsChanged)
    Q_PROPERTY(qreal height READ height NOTIFY heightChanged)

public:
    explicit RowHeights(QObject* parent = nullptr);
    ~RowHeights() override;

    QQmlComponent* delegate() const { return delegate_; }
    void setDelegate(QQmlComponent* delegate);
    QVariant model() const { return model_; }
    void setModel(const QVariant& model);
    qreal width() const { return width_; }
    void setWidth(qreal width);
    qreal spacing() const { return spacing_; }
    void setSpacing(qreal spacing);
    qreal maximum() const { return maximum_; }
    void setMaximum(qreal maximum);

    /// The rows' heights and the spacing between them, summed, at most `maximum`.
    qreal height() const { return height_; }

signals:
    void inputsChanged();
    void heightChanged();

private:
    /// Makes the rows again, from the model as it stands.
    void remake();
    /// Gives the rows made, from `first` to `last`, what changed of their data, and drops those past the
    /// end: a row whose height that leaves alone is measured no further.
    void refresh(int first, int last);
    void refreshAll();
    /// Sums the rows' heights, and makes more rows while they fall short of `maximum`.
    void sum();
    /// Sums them once the layout that gave the width is through: a height that changes inside a layout's own
    /// pass is one that the layout may no longer take up.
    void sumLater();
    int rowCount() const;
    /// The row's data that the row has a property for.
    QVariantMap rowProperties(const QQuickItem& row, int index) const;
    QQuickItem* holder();
    class Holder;

    QPointer<QQmlComponent> delegate_;
    QVariant model_;
    QVariantList entries_;
    QPointer<QAbstractItemModel> itemModel_;
    qreal width_ = 0;
    qreal spacing_ = 0;
    qreal maximum_ = 0;
    qreal height_ = 0;
    // Out of sight: neither drawn, nor read out, nor reached by the keys.
    std::unique_ptr<Holder> holder_;
    std::vector<std::unique_ptr<QQuickItem>> rows_;
    // What each row was given, so that it is given only what changed.
    std::vector<QVariantMap> given_;
    bool summing_ = false;
};

} // namespace korvane
