#pragma once

#include "ui/ListWindowBase.h"

class QComboBox;
class QPushButton;

// The prices of one unit in rials, newest first: the unit is chosen at the top (the rial has no
// prices: it is what they are counted in), each row a Solar Hijri date and the price of one unit
// on it. Adds, edits (the price of a date) and deletes prices through UnitPriceEditor, and
// imports a two-column CSV of date and price: the engine saves all of its rows or none and the
// window reports the count saved or the engine's message.
class UnitPricesWindow : public ListWindowBase
{
    Q_OBJECT

public:
    explicit UnitPricesWindow(AppContext &context, QWidget *parent = nullptr);

    // The unit whose prices are shown; -1 while there is no unit besides the rial.
    qint64 unitId() const;
    void setUnitId(qint64 id);
    QAction *actionImport() const { return m_actionImport; }
    // Imports the CSV at path into the chosen unit and reports the outcome; what the import
    // button runs once the user has chosen the file.
    void importFile(const QString &path);

protected:
    QList<ListRow> loadRows() override;
    EditorOutcome runEditor(bool isEdit) override;
    DeletePlan planDelete(const ListRow &row) override;
    bool canAddNew() const override;
    void prepareToShow() override;

private:
    void fillUnits();
    void chooseImportFile();

    QComboBox *m_unitBox;
    QAction *m_actionImport;
};
