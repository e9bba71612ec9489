#pragma once

#include <QDialog>

class QAbstractButton;

// The box MessageDlgRtl builds: it closes with the result of the button pressed, Esc presses
// its cancel button and the close box answers Cancel.
class MessageDlgRtlDialog : public QDialog
{
    Q_OBJECT

public:
    explicit MessageDlgRtlDialog(QWidget *parent = nullptr);

    // The button Esc presses; none leaves Esc without effect.
    void setCancelButton(QAbstractButton *button) { m_cancelButton = button; }

    void reject() override;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QAbstractButton *m_cancelButton = nullptr;
};
