#pragma once

#include <QDialog>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

// The find box of a grid: the user types a text and asks for the next row that contains it.
// It stays open beside the grid so that one text can be looked for again and again.
class GridFindDialog : public QDialog
{
    Q_OBJECT

public:
    // find looks for the text from the grid's current row on and answers whether it found one.
    GridFindDialog(QWidget *grid, std::function<bool(const QString &text)> find);

private:
    // Looks for the typed text and says so when no row holds it.
    void findNext();

    std::function<bool(const QString &text)> m_find;
    QLineEdit *m_findEdit;
    QPushButton *m_findNextButton;
    QPushButton *m_closeButton;
    // Says when no row holds the text.
    QLabel *m_notFoundLabel;
};
