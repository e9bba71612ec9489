/*
 * Puts a caller's account chooser, limited to bank accounts, into a titled group box with a label.
 */
#include "forms/cheques/BankAccountFrame.h"

#include "ui/AccountChooser.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

QGroupBox *bankAccountFrame(AccountChooser *chooser, QWidget *parent)
{
    auto *frame = new QGroupBox(QStringLiteral("  حساب بانکی  "), parent);
    frame->setObjectName(QStringLiteral("GroupBox1"));
    chooser->setBankOnly(true);
    chooser->chooseButton()->setMinimumWidth(220);
    auto *layout = new QHBoxLayout(frame);
    layout->addWidget(new QLabel(QStringLiteral("حساب بانکی:"), frame));
    // The layout makes the frame the chooser's parent, so the chooser is destroyed with the frame.
    layout->addWidget(chooser, 1);
    return frame;
}
