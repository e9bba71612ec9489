#pragma once

#include "ui/EditorWindowBase.h"

class EntryEdit;
class QLabel;
class SolarDateEdit;

// The editor of one price: a Solar Hijri date and the price in rials of one unit on it. A
// new price takes today's date; an edited price keeps its date (the date is the price's key:
// a price for another date is a new price).
class UnitPriceEditor : public EditorWindowBase
{
    Q_OBJECT

public:
    explicit UnitPriceEditor(AppContext &context, QWidget *parent = nullptr);

    void setUnit(qint64 unitId, const QString &unitName);
    // The date of the price to edit; after a save the date saved.
    QString date() const { return m_date; }
    void setDate(const QString &date) { m_date = date; }

protected:
    void prepareToShow() override;
    ValidationResult validateInput() override;
    void save() override;
    QString saveFailureMessage() const override;

private:
    qint64 m_unitId = -1;
    QString m_date;

    QLabel *m_unitLabel;
    SolarDateEdit *m_dateEdit;
    EntryEdit *m_priceEdit;
};
