/*
 * Collects a target folder, a description and an optional password, then has BackupWriter write
 * the database into an archive. Showing the window fills in the remembered folder; a change of the
 * folder text decides whether the start button can be pressed, and that button leads to
 * startBackup(). The backup runs inside that click handler, so its progress callback has to keep
 * the window painted. Success stores the archive's path and accepts the dialog, and
 * askBackupBeforeExit() reads that path after exec() to learn whether a backup was made. A failure
 * leaves the dialog open for another try.
 */
#include "forms/backup/BackupWindow.h"

#include "core/LeftToRight.h"
#include "core/Settings.h"
#include "core/backup/BackupWriter.h"
#include "ui/AppContext.h"
#include "ui/AppServices.h"
#include "ui/ErrorReporter.h"
#include "ui/FileDialog.h"
#include "ui/MessageDlgRtl.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

BackupWindow::BackupWindow(AppContext &context, QWidget *parent)
    : QDialog(parent), m_context(context), m_folderEdit(new QLineEdit(this)),
      m_browseButton(new QToolButton(this)), m_descriptionEdit(new QPlainTextEdit(this)),
      m_rememberFolderBox(new QCheckBox(
          QStringLiteral("محل ذخیره به عنوان پیش‌فرض قرار بگیرد."), this)),
      m_passwordEdit(new QLineEdit(this)), m_passwordAgainEdit(new QLineEdit(this)),
      m_progressBar(new QProgressBar(this)),
      m_startButton(new QPushButton(QStringLiteral("شروع عملیات"), this)),
      m_cancelButton(new QPushButton(QStringLiteral("انصراف"), this))
{
    setObjectName(QStringLiteral("frmExport"));
    setWindowTitle(QStringLiteral("ارسال اطلاعات"));

    m_folderEdit->setObjectName(QStringLiteral("DirectoryEdit1"));
    // Paths read left to right, also inside the right-to-left window.
    m_folderEdit->setLayoutDirection(Qt::LeftToRight);
    m_folderEdit->setMinimumWidth(320);
    m_browseButton->setObjectName(QStringLiteral("DirectoryEdit1Browse"));
    m_browseButton->setText(QStringLiteral("..."));
    m_descriptionEdit->setObjectName(QStringLiteral("Memo1"));
    // Set before the signals are connected further down, so limitDescription() does not run for
    // this default text.
    m_descriptionEdit->setPlainText(QStringLiteral("نسخه پشتیبان"));
    m_descriptionEdit->setTabChangesFocus(true);
    m_descriptionEdit->setFixedHeight(80);
    m_rememberFolderBox->setObjectName(QStringLiteral("CheckBox1"));
    m_passwordEdit->setObjectName(QStringLiteral("edtPassword"));
    m_passwordEdit->setEchoMode(QLineEdit::Password);
    m_passwordEdit->setPlaceholderText(QStringLiteral("خالی: رمز همیشگی برنامه"));
    m_passwordAgainEdit->setObjectName(QStringLiteral("edtPasswordAgain"));
    m_passwordAgainEdit->setEchoMode(QLineEdit::Password);
    m_progressBar->setObjectName(QStringLiteral("ProgressBar1"));
    m_progressBar->setValue(0);
    m_startButton->setObjectName(QStringLiteral("btnStart"));
    // Matches the empty folder box; onFolderChanged() enables the button once a folder is there.
    m_startButton->setEnabled(false);
    m_startButton->setDefault(true);
    m_cancelButton->setObjectName(QStringLiteral("btnCancel"));

    auto *folderRow = new QHBoxLayout;
    folderRow->addWidget(m_folderEdit, 1);
    folderRow->addWidget(m_browseButton);

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("محل ذخیره:"), folderRow);
    form->addRow(QStringLiteral("توضیحات:"), m_descriptionEdit);
    form->addRow(QString(), m_rememberFolderBox);
    form->addRow(QStringLiteral("رمز اختصاصی (اختیاری):"), m_passwordEdit);
    form->addRow(QStringLiteral("تکرار رمز:"), m_passwordAgainEdit);
    form->addRow(m_progressBar);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_startButton);
    buttons->addWidget(m_cancelButton);
    buttons->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    // The layout holds the window at its size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_browseButton, &QToolButton::clicked, this, &BackupWindow::browseFolder);
    connect(m_folderEdit, &QLineEdit::textChanged, this, &BackupWindow::onFolderChanged);
    connect(m_descriptionEdit, &QPlainTextEdit::textChanged, this, &BackupWindow::limitDescription);
    connect(m_startButton, &QPushButton::clicked, this, &BackupWindow::startBackup);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

// A spontaneous show comes from the window system, as when a minimised window is restored. Filling
// the form again then would overwrite a folder the user had typed with the stored one.
void BackupWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    m_context.services.setupFormActions(this);
    const QString folder = Settings::stored(Settings::Key::BackupFolder);
    if (!folder.isEmpty()) {
        // Changing the text emits textChanged, so onFolderChanged() enables the start button
        // without a call here.
        m_folderEdit->setText(folder);
        m_rememberFolderBox->setChecked(true);
    }
}

void BackupWindow::browseFolder()
{
    // The chooser gets the folder now in the box as its starting place; an empty answer leaves the
    // box as it was.
    const QString folder =
        FileDialog::existingDirectory(this, QStringLiteral("محل ذخیره"), m_folderEdit->text());
    if (!folder.isEmpty())
        m_folderEdit->setText(QDir::toNativeSeparators(folder));
}

void BackupWindow::onFolderChanged()
{
    // A text of blanks counts as no folder.
    m_startButton->setEnabled(!m_folderEdit->text().trimmed().isEmpty());
}

// Cuts the text after the change, so that pasted text is limited as well as typed text. With 1005
// characters the last 5 go; setPlainText() then emits textChanged again, and that nested call sees
// 1000 and returns at once, which ends the recursion.
void BackupWindow::limitDescription()
{
    const QString text = m_descriptionEdit->toPlainText();
    if (text.size() <= DescriptionMaxLength)
        return;
    m_descriptionEdit->setPlainText(text.left(DescriptionMaxLength));
    // setPlainText() puts the cursor back at the start, where further typing would land before the
    // text.
    m_descriptionEdit->moveCursor(QTextCursor::End);
}

// Locks the folder and the buttons while a backup runs. Enabling the start button again without
// looking at the folder holds, because a backup starts from that button and the folder box stays
// locked until the end.
void BackupWindow::setBusy(bool busy)
{
    m_folderEdit->setEnabled(!busy);
    m_browseButton->setEnabled(!busy);
    m_startButton->setEnabled(!busy);
    m_cancelButton->setEnabled(!busy);
}

void BackupWindow::startBackup()
{
    // Two empty boxes are equal and pass, which means no password of the user's own. The check
    // comes before the folder is remembered, so a mismatch changes nothing.
    if (m_passwordEdit->text() != m_passwordAgainEdit->text()) {
        MessageDlgRtl(PasswordMismatchMessage, MsgKind::Error, MsgButton::Ok);
        m_passwordAgainEdit->setFocus();
        return;
    }
    // Stored before the backup starts, so the folder is remembered even when the backup then
    // fails.
    if (m_rememberFolderBox->isChecked())
        Settings::setValue(Settings::Key::BackupFolder, m_folderEdit->text());
    setBusy(true);
    try {
        const BackupWriter::Request request{m_folderEdit->text(), m_descriptionEdit->toPlainText(),
                                            m_passwordEdit->text()};
        const BackupWriter::Result result =
            BackupWriter::create(m_context.db, request, [this](int done, int total) {
                // The maximum goes first because QProgressBar ignores a value outside its range:
                // with the default maximum of 100, step 120 of 150 would not show.
                m_progressBar->setMaximum(total);
                m_progressBar->setValue(done);
                // Lets the window repaint during the work while clicks and keys are held back, so
                // that the user cannot start a second action in the middle of the backup.
                QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            });
        // Reached only when create() did not throw, so a failed attempt leaves the path as it was.
        m_archivePath = result.archivePath;
        setBusy(false);
        MessageDlgRtl(SuccessMessage + leftToRightIsolate(result.archivePath), MsgKind::Information,
                      MsgButton::Ok);
        accept();
    } catch (const std::exception &) {
        // Unlocked before the error is reported, so the form can be used again as soon as the
        // message is closed.
        setBusy(false);
        // The cause (a missing folder, a full disk) is what the user can mend, so it is shown, and
        // the window stays open with what was typed for another try.
        m_context.errorReporter.reportException(FailureMessage, true);
    }
}
