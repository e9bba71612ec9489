#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QTextEdit;
struct AppContext;

// "دیوان حافظ": one whole poem, read-only with centred lines, which can be saved to a text file.
class HafezWindow : public QDialog
{
    Q_OBJECT

public:
    HafezWindow(AppContext &context, int poemNumber, QWidget *parent = nullptr);

    QString poemText() const;
    // "حافظ " + the number + ".txt", the name the save dialog proposes.
    QString proposedFileName() const;
    // Writes the poem to the file; false after showing why it could not.
    bool saveTo(const QString &path);

private:
    void loadPoem();
    void chooseFileAndSave();

    AppContext &m_context;
    int m_poemNumber;
    QString m_poem;
    QLabel *m_picture;
    QTextEdit *m_memo;
    QPushButton *m_saveButton;
    QPushButton *m_closeButton;
};
