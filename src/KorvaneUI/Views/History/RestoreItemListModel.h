#pragma once

#include <QAbstractListModel>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <string>
#include <vector>

namespace korvane {

/// The items of the restore center, one row each, with their tick. A tick changes that row alone, so the
/// list keeps its place however long it is.
class RestoreItemListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by a presenter")

public:
    struct Row {
        std::string id;
        /// With the home written as "~".
        QString path;
        QString sizeText;
        /// Empty without one.
        QString trashPath;
        QString stateText;
        bool selectable = false;
        bool selected = false;
        QString accessibleLabel;

        bool operator==(const Row&) const = default;
    };
    enum Role {
        pathRole = Qt::UserRole + 1,
        sizeTextRole,
        trashPathRole,
        stateTextRole,
        selectableRole,
        selectedRole,
        accessibleLabelRole
    };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const std::vector<Row>& rows() const { return rows_; }
    /// The same items in the same order only change the rows that differ; others replace the list.
    void setRows(std::vector<Row> rows);

private:
    std::vector<Row> rows_;
};

} // namespace korvane
