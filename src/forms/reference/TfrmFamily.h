#pragma once

#include "forms/reference/TPictureListWindow.h"

// The family members list with their faces; adds, edits and deletes members through
// TfrmFamilyAdv.
class TfrmFamily : public TPictureListWindow
{
    Q_OBJECT

public:
    explicit TfrmFamily(AppContext &context, QWidget *parent = nullptr);

protected:
    EditorOutcome runEditor(bool isEdit) override;
};
