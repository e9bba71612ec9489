#pragma once

#include "forms/reference/PictureListEditor.h"

// The editor of one family member. To edit, the caller sets m_editMode and EditFamilyId; after a
// save of a new member EditFamilyId holds the key the table gave it.
class FamilyEditor : public PictureListEditor
{
    Q_OBJECT

public:
    explicit FamilyEditor(AppContext &context, QWidget *parent = nullptr);

    QString EditFamilyId;

protected:
    QString &editId() override { return EditFamilyId; }
};
