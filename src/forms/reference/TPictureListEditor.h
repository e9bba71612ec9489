#pragma once

#include "ui/TEditorWindowBase.h"

class PictureListTable;
class QComboBox;
class TMyEdit;

// The editor of one tag or family member: a picture drop-down offering every picture of the
// list and a title. The two editors differ only in their texts, pictures and key field.
class TPictureListEditor : public TEditorWindowBase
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

    QComboBox *cbIcon;
    TMyEdit *titleEdit() const { return m_title; }

protected:
    TPictureListEditor(AppContext &context, QWidget *parent, const PictureListTable &table,
                       const Texts &texts, const QList<QIcon> &pictures);

    // The key field of the concrete editor (EditTagId, EditFamilyId): set by the caller to
    // edit that row, set here to the key a new row received.
    virtual QString &editId() = 0;

    void FormShow() override;
    ValidationResult validateInput() override;
    void save() override;
    QString saveFailureMessage() const override;

private:
    const PictureListTable &m_table;
    Texts m_texts;
    TMyEdit *m_title;
};
