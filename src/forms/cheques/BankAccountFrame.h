#pragma once

class AccountChooser;
class QGroupBox;
class QWidget;

// The "  حساب بانکی  " box at the top of the cheque-book and cheque lists: a label and the
// chooser of the bank account whose books or cheques the list shows, offering bank accounts only.
QGroupBox *bankAccountFrame(AccountChooser *chooser, QWidget *parent);
