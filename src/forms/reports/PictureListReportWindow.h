#pragma once

#include "core/reference/PictureListTable.h"
#include "forms/reports/ReportWindowBase.h"

#include <QIcon>
#include <QList>

class QComboBox;

// A report of the transactions of one row of a picture list (a family member, a tag), chosen
// in a list of pictures and titles whose first item "<انتخاب نشده است>" chooses none. Running
// with none chosen shows the window's message. Opens on the current month.
class PictureListReportWindow : public ReportWindowBase
{
    Q_OBJECT

public:
    // "<انتخاب نشده است>".
    static inline const QString NoneChosenItem = QStringLiteral("<انتخاب نشده است>");

    QComboBox *choice() const { return m_choice; }
    // The chosen row's id; empty while the first item is selected.
    QString chosenId() const;

protected:
    struct Setup
    {
        QString objectName;
        QString caption;
        QString choiceName; // the list's object name
        QString label;
        QString noneChosenMessage;
        ReportKind kind;
    };

    PictureListReportWindow(AppContext &context, const Setup &setup, QWidget *parent);

    virtual const PictureListTable &table() const = 0;
    virtual QIcon picture(int index) const = 0;

    void prepareToShow() override;
    ValidationResult validateConditions(const QString &from, const QString &to) override;
    ReportRequest request(const QString &from, const QString &to) const override;

private:
    // The rows behind items 1, 2, ... of the list.
    void fillChoice();

    Setup m_setup;
    QComboBox *m_choice;
    QList<PictureListRow> m_rows;
};
