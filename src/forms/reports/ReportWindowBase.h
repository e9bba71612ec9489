#pragma once

#include "core/ValidationResult.h"
#include "reports/ReportRequest.h"

#include <QDialog>
#include <QHash>

class ChooserBase;
class QAction;
class QGridLayout;
class ReportDateRange;
class SolarDateEdit;
struct AppContext;

// What every report window shares: the conditions box "  شرایط گزارش  " with the date range and
// its four period buttons (today, this week, this month, this year), the run and close buttons
// bound to the standard actions ActionRun and ActionClose, and the run itself: the window's own
// checks (a failure focuses its field and shows the message as an error), the rows through the
// report engine, "هيچ ركوردي جهت گزارش يافت نشد." when there are none, else the preview, modal
// over the window. The window stays open to run again with other conditions.
//
// A report window derives from this class, adds its own condition rows to conditionsLayout()
// (rows from 0; the dates come after them), names the controls the checks may point at
// (registerField), and declares:
//
//     ValidationResult validateConditions(const QString &from, const QString &to) override; // optional
//     ReportRequest request(const QString &from, const QString &to) const override;
//
// overriding prepareToShow() (base first) to fill its lists when shown.
class ReportWindowBase : public QDialog
{
    Q_OBJECT

public:
    QAction *actionRun() const { return m_actionRun; }
    QAction *actionClose() const { return m_actionClose; }

    SolarDateEdit *dateFromEdit() const;
    SolarDateEdit *dateToEdit() const;
    void setRange(const QString &from, const QString &to);

    // ActionRun; run again when an undo or a redo changed the data under the preview.
    void runReport();

private:
    QAction *m_actionRun = nullptr;
    QAction *m_actionClose = nullptr;

protected:
    // How the window opens: on the current month, or on the DateCondition preference (1 today,
    // 2 this week, 3 this month, 4 this year, 0 and anything else: both dates empty).
    enum class OpeningRange
    {
        ThisMonth,
        DateCondition,
    };

    ReportWindowBase(AppContext &context, const QString &objectName, const QString &caption,
                     OpeningRange openingRange, QWidget *parent);

    QGridLayout *conditionsLayout() const { return m_conditions; }
    void registerField(const QString &field, QWidget *control);
    // The first condition row: the label and the chooser of the account or group reported on.
    void addChooserRow(const QString &label, ChooserBase *chooser);

    virtual void prepareToShow();
    virtual ValidationResult validateConditions(const QString &from, const QString &to);
    virtual ReportRequest request(const QString &from, const QString &to) const = 0;

    void showEvent(QShowEvent *event) override;

    AppContext &m_context;

private:
    void applyOpeningRange();

    OpeningRange m_openingRange;
    QGridLayout *m_conditions;
    ReportDateRange *m_dateRange;
    QHash<QString, QWidget *> m_fields;
};
