#pragma once

#include "ui/EditorWindowBase.h"

class PictureListTable;
class QComboBox;
class EntryEdit;

// The editor of one tag or family member: a picture drop-down offering every picture of the
// list and a title. The two editors differ only in their texts, pictures and key field.
class PictureListEditor : public EditorWindowBase
{
    Q_OBJECT

public:
    struct Texts
    {
        QString caption;
        QString newSuffix;
        QString editSuffix;
        QString pictureLabel;
        QString titleLabel;
        QString titleObjectName;
    };

    EntryEdit *titleEdit() const { return m_titleEdit; }

protected:
    PictureListEditor(AppContext &context, QWidget *parent, const PictureListTable &table, const Texts &texts,
                      const QList<QIcon> &pictures);

    // The key field of the concrete editor (the tag's or the member's): set by the caller to
    // edit that row, set here to the key a new row received.
    virtual QString &editId() = 0;

    void prepareToShow() override;
    ValidationResult validateInput() override;
    void save() override;
    QString saveFailureMessage() const override;

private:
    const PictureListTable &m_table;
    Texts m_texts;
    QComboBox *m_pictureBox;
    EntryEdit *m_titleEdit;
};
