#pragma once

#include "forms/reference/PictureListEditor.h"

// The editor of one family member. To edit, the caller turns edit mode on and sets the
// member's key (setMemberId); after a save of a new member memberId() is the key the table
// gave it.
class FamilyEditor : public PictureListEditor
{
    Q_OBJECT

public:
    explicit FamilyEditor(AppContext &context, QWidget *parent = nullptr);

    QString memberId() const { return m_memberId; }
    void setMemberId(const QString &id) { m_memberId = id; }

protected:
    QString &editId() override { return m_memberId; }

private:
    QString m_memberId;
};
