#pragma once

#include <QString>
#include <QWidget>

class QPushButton;
class QToolButton;
struct AppContext;

// An optional expense group, chosen through the group picker: a button that shows the group's
// path ("از ليست انتخاب کنيد..." while there is none) and a small button beside it that clears
// the choice. Choosing moves the focus on, as the windows' entry boxes do.
class GroupChoiceBox : public QWidget
{
    Q_OBJECT

public:
    // buttonName is the design name of the choosing button ("btnGroups").
    GroupChoiceBox(AppContext &context, const QString &buttonName, QWidget *parent = nullptr);

    QString groupCode() const { return m_groupCode; }
    // Shows a group chosen earlier by its path; an empty code clears the choice.
    void setGroup(const QString &groupCode);
    void clear();

    QPushButton *chooseButton() const { return m_chooseButton; }

    static QString noneCaption();

private:
    void choose();

    AppContext &m_context;
    QString m_groupCode;
    QPushButton *m_chooseButton;
    QToolButton *m_clearButton;
};
