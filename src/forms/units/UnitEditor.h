#pragma once

#include "ui/EditorWindowBase.h"

class EntryEdit;
class QSpinBox;

// The editor of one unit: its name, the symbol shown after its amounts and how many decimals
// its amounts carry (0 to 6: a coin is counted whole, a dollar in cents, a gram in
// milligrams). In edit mode the caller sets the unit's key (setUnitId); after a save of a new
// unit unitId() is the key the engine gave it. The checks are the engine's own: it refuses the
// input and the editor shows its message on the field at fault.
class UnitEditor : public EditorWindowBase
{
    Q_OBJECT

public:
    explicit UnitEditor(AppContext &context, QWidget *parent = nullptr);

    qint64 unitId() const { return m_unitId; }
    void setUnitId(qint64 id) { m_unitId = id; }

protected:
    void prepareToShow() override;
    ValidationResult validateInput() override;
    void save() override;
    QString saveFailureMessage() const override;

private:
    qint64 m_unitId = -1;

    EntryEdit *m_nameEdit;
    EntryEdit *m_symbolEdit;
    QSpinBox *m_decimalsBox;
};
