#pragma once

#include "forms/reference/TPictureListEditor.h"

// The editor of one family member. To edit, the caller sets IsEdit and EditFamilyId; after a
// save of a new member EditFamilyId holds the key the table gave it.
class TfrmFamilyAdv : public TPictureListEditor
{
    Q_OBJECT

public:
    explicit TfrmFamilyAdv(AppContext &context, QWidget *parent = nullptr);

    QString EditFamilyId;

protected:
    QString &editId() override { return EditFamilyId; }
};
