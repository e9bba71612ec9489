#pragma once

#include "forms/reference/PictureListWindow.h"

// The tags list with their pictures; adds, edits and deletes tags through TagEditor.
class TagsWindow : public PictureListWindow
{
    Q_OBJECT

public:
    explicit TagsWindow(AppContext &context, QWidget *parent = nullptr);

protected:
    EditorOutcome runEditor(bool isEdit) override;
};
