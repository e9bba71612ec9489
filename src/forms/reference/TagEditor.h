#pragma once

#include "forms/reference/PictureListEditor.h"

// The editor of one tag. To edit, the caller sets m_editMode and EditTagId; after a save of a new
// tag EditTagId holds the key the table gave it.
class TagEditor : public PictureListEditor
{
    Q_OBJECT

public:
    explicit TagEditor(AppContext &context, QWidget *parent = nullptr);

    QString EditTagId;

protected:
    QString &editId() override { return EditTagId; }
    void prepareToShow() override;
};
