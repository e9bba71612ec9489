#pragma once

#include <QDialog>

class QLabel;

// The small window that stays on top while a restore runs: a centred, word-wrapped text and the
// count of statements done. It has no close box, and Esc and Alt+F4 do nothing, so the work it
// shows cannot be left half-way.
class ProcessWindow : public QDialog
{
    Q_OBJECT

public:
    ProcessWindow(const QString &caption, const QString &text, QWidget *parent = nullptr);

    // "<done> از <total>", repainted at once.
    void showProgress(qint64 done, qint64 total);
    QString progressText() const;

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QLabel *m_textLabel;
    QLabel *m_progressLabel;
};
