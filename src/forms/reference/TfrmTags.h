#pragma once

#include "forms/reference/TPictureListWindow.h"

// The tags list with their pictures; adds, edits and deletes tags through TfrmTagAdv.
class TfrmTags : public TPictureListWindow
{
    Q_OBJECT

public:
    explicit TfrmTags(AppContext &context, QWidget *parent = nullptr);

protected:
    EditorOutcome runEditor(bool isEdit) override;
};
