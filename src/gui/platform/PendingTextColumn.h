#pragma once

#include <QIdentityProxyModel>

// The pending items as List1 shows them: the text column alone. A screen reader walks every
// column a list's model offers, so the elapsed values beside the texts would otherwise be read
// out as rows of their own, and the row a focus change names would be the wrong one.
class PendingTextColumn : public QIdentityProxyModel
{
    Q_OBJECT
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    int columnCount(const QModelIndex &parent = {}) const override;
};
