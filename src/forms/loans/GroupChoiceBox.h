#pragma once

#include "forms/loans/ChoiceBox.h"

#include <QString>

// An optional expense group, chosen through the group picker: a button that shows the group's
// path ("از ليست انتخاب کنيد..." while there is none) and a small button beside it that clears
// the choice. Choosing moves the focus on, as the windows' entry boxes do.
class GroupChoiceBox : public ChoiceBox
{
    Q_OBJECT

public:
    // buttonName is the design name of the choosing button ("btnGroups").
    GroupChoiceBox(AppContext &context, const QString &buttonName, QWidget *parent = nullptr);

    QString groupCode() const { return m_groupCode; }
    // Shows a group chosen earlier by its path; an empty code clears the choice.
    void setGroup(const QString &groupCode);
    void clear() override;

    static QString noneCaption();

private:
    void choose() override;

    QString m_groupCode;
};
