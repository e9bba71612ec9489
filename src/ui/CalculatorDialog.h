#pragma once

#include "ui/CalculatorEngine.h"

#include <QDialog>

class QAction;
class QLineEdit;
class QPushButton;
struct AppContext;

// The small calculator behind the amount box: the user works a sum out and confirms, and the
// caller takes value(). Keys: the digits (ASCII, Persian or Arabic-Indic), "." or "٫", + - * /
// (and × ÷), "=" to work out, Backspace, Delete or "C" to clear, Enter to work out and confirm,
// Esc to cancel.
class CalculatorDialog : public QDialog
{
    Q_OBJECT

public:
    explicit CalculatorDialog(AppContext &context, QWidget *parent = nullptr);

    // The number the calculator starts with.
    void setValue(double value);
    // The result, with any pending operation worked out.
    double value() const { return m_engine.value(); }
    bool hasError() const { return m_engine.hasError(); }

    QAction *actionConfirm() const { return m_actionConfirm; }
    QAction *actionCancel() const { return m_actionCancel; }

private:
    QAction *m_actionConfirm = nullptr;
    QAction *m_actionCancel = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QPushButton *keyButton(const QString &name, const QString &caption, void (CalculatorDialog::*press)());
    QPushButton *digitButton(int digit);
    QPushButton *operationButton(const QString &name, const QString &caption,
                                 CalculatorEngine::Operation operation);
    void refresh();
    void pressEquals();
    void pressBackspace();
    void pressClear();
    void pressPoint();
    void onConfirm();

    AppContext &m_context;
    CalculatorEngine m_engine;
    QLineEdit *m_display;
};
