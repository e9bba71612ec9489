#pragma once

#include "ui/ListWindowBase.h"

class PictureListTable;

// The list window of tags and of family members: a picture column and a title column over a
// PictureListTable. Deleting asks once and always succeeds: the transactions that carried the
// row lose it. The two windows differ only in their texts, pictures and editor.
class PictureListWindow : public ListWindowBase
{
    Q_OBJECT

public:
    struct Texts
    {
        QString caption;
        QString listCaption;
        ListColumn pictureColumn;
        ListColumn titleColumn;
    };

protected:
    PictureListWindow(AppContext &context, QWidget *parent, const PictureListTable &table, const Texts &texts,
                      QIcon (*picture)(int));

    QList<ListRow> loadRows() override;
    DeletePlan planDelete(const ListRow &row) override;

private:
    const PictureListTable &m_table;
    QIcon (*m_picture)(int);
};
