#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QToolButton;
struct AppContext;

// "ارسال اطلاعات": writes a backup archive of the whole database into a chosen folder. The
// folder can be remembered as the default (`Backup Folder`), the description becomes the
// archive's comment, and an optional password of the user's own encrypts it with AES-256
// instead of the built-in password. The progress bar moves one step per table. A failed backup
// shows its cause and leaves the window open.
class BackupWindow : public QDialog
{
    Q_OBJECT

public:
    static inline const QString SuccessMessage =
        QStringLiteral("نسخه پشتیبان با موفقیت دریافت شد.\nنام فایل: ");
    static inline const QString FailureMessage = QStringLiteral("بروز خطا!! با راهبر سیستم تماس بگیرید.");
    static inline const QString PasswordMismatchMessage = QStringLiteral("رمز و تکرار آن یکسان نیست.");
    static constexpr int DescriptionMaxLength = 1000;

    BackupWindow(AppContext &context, QWidget *parent = nullptr);

    // The archive written by the last successful backup; empty before one.
    QString archivePath() const { return m_archivePath; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void browseFolder();
    void onFolderChanged();
    void limitDescription();
    void startBackup();
    void setBusy(bool busy);

    AppContext &m_context;
    QLineEdit *m_folderEdit;
    QToolButton *m_browseButton;
    QPlainTextEdit *m_descriptionEdit;
    QCheckBox *m_rememberFolderBox;
    QLineEdit *m_passwordEdit;
    QLineEdit *m_passwordAgainEdit;
    QProgressBar *m_progressBar;
    QPushButton *m_startButton;
    QPushButton *m_cancelButton;
    QString m_archivePath;
};
