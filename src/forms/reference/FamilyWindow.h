#pragma once

#include "forms/reference/PictureListWindow.h"

// The family members list with their faces; adds, edits and deletes members through
// FamilyEditor.
class FamilyWindow : public PictureListWindow
{
    Q_OBJECT

public:
    explicit FamilyWindow(AppContext &context, QWidget *parent = nullptr);

protected:
    EditorOutcome runEditor(bool isEdit) override;
};
