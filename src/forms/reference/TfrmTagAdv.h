#pragma once

#include "forms/reference/TPictureListEditor.h"

// The editor of one tag. To edit, the caller sets IsEdit and EditTagId; after a save of a new
// tag EditTagId holds the key the table gave it.
class TfrmTagAdv : public TPictureListEditor
{
    Q_OBJECT

public:
    explicit TfrmTagAdv(AppContext &context, QWidget *parent = nullptr);

    QString EditTagId;

protected:
    QString &editId() override { return EditTagId; }
    void FormShow() override;
};
