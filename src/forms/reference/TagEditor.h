#pragma once

#include "forms/reference/PictureListEditor.h"

// The editor of one tag. To edit, the caller turns edit mode on and sets the tag's key
// (setTagId); after a save of a new tag tagId() is the key the table gave it.
class TagEditor : public PictureListEditor
{
    Q_OBJECT

public:
    explicit TagEditor(AppContext &context, QWidget *parent = nullptr);

    QString tagId() const { return m_tagId; }
    void setTagId(const QString &id) { m_tagId = id; }

protected:
    QString &editId() override { return m_tagId; }

private:
    QString m_tagId;
};
