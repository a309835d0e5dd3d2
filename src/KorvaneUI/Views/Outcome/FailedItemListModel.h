#pragma once

#include <QAbstractListModel>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace korvane {

/// Items that an operation could not process, each with its reason. A row's texts are for display only.
class FailedItemListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by a presenter")

public:
    struct Row {
        QString name;
        /// With the home written as "~".
        QString path;
        QString reason;
        /// The reason as it is read out: the path it names as it is, neither marked nor isolated.
        QString spokenReason;

        bool operator==(const Row&) const = default;
    };
    enum Role { nameRole = Qt::UserRole + 1, pathRole, reasonRole, spokenReasonRole };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const std::vector<Row>& rows() const { return rows_; }
    void setRows(std::vector<Row> rows);

private:
    std::vector<Row> rows_;
};

} // namespace korvane
