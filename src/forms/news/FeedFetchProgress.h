#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The window shown while the newsletter is fetched: the waiting text and "انصراف", which asks the
// fetch to stop (Esc does the same). It cannot be closed otherwise: the fetch closes it.
class FeedFetchProgress : public QDialog
{
    Q_OBJECT

public:
    static inline const QString WaitText =
        QStringLiteral("در حال بررسی خبرنامه جهت دریافت. لطفا کمی صبر کنید...");

    explicit FeedFetchProgress(QWidget *parent = nullptr);

signals:
    void cancelRequested();

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QLabel *m_textLabel;
    QPushButton *m_cancelButton;
};
