/*
 * Shows one whole poem beside a drawn ornament and saves its text to a file. The constructor
 * builds the window and ends in loadPoem, which reads the text by poem number into m_poem and
 * fills the text box from it. Saving writes m_poem, not the box's contents, so the display format
 * never reaches the file.
 */
#include "forms/hafez/HafezWindow.h"

#include "core/hafez/HafezPoemFile.h"
#include "core/hafez/HafezVerses.h"
#include "db/DbError.h"
#include "forms/hafez/HafezOrnament.h"
#include "ui/AppContext.h"
#include "ui/ErrorReporter.h"
#include "ui/FileDialog.h"
#include "ui/MessageDlgRtl.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

// The context is kept by reference and must outlive the window. The poem is read once, here, so
// the window stays with the number it was opened for.
HafezWindow::HafezWindow(AppContext &context, int poemNumber, QWidget *parent)
    : QDialog(parent), m_context(context), m_poemNumber(poemNumber), m_picture(new QLabel(this)),
      m_memo(new QTextEdit(this)), m_saveButton(new QPushButton(QStringLiteral("ذخیره در فایل"), this)),
      m_closeButton(new QPushButton(QStringLiteral("بستن"), this))
{
    setObjectName(QStringLiteral("frmHafez"));
    setWindowTitle(QStringLiteral("دیوان حافظ"));
    setLayoutDirection(Qt::RightToLeft);

    m_picture->setObjectName(QStringLiteral("Image1"));
    m_picture->setPixmap(hafezOrnament(QSize(150, 360)));
    m_memo->setObjectName(QStringLiteral("Memo1"));
    m_memo->setReadOnly(true);
    m_memo->setAcceptRichText(false);
    m_memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont font(QStringLiteral("Noto Sans Arabic"));
    font.setPixelSize(13);
    m_memo->setFont(font);
    m_saveButton->setObjectName(QStringLiteral("BitBtn1"));
    m_closeButton->setObjectName(QStringLiteral("BitBtn2"));
    connect(m_saveButton, &QPushButton::clicked, this, &HafezWindow::chooseFileAndSave);
    connect(m_closeButton, &QPushButton::clicked, this, &QDialog::accept);

    // Right to left: the poem at the right, the picture at the left.
    auto *body = new QHBoxLayout;
    // The stretch of 1 gives the text box the width that the ornament leaves.
    body->addWidget(m_memo, 1);
    body->addWidget(m_picture);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_saveButton);
    buttons->addWidget(m_closeButton);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addLayout(buttons);
    setFixedSize(620, 430);
    loadPoem();
}

QString HafezWindow::poemText() const
{
    return m_poem;
}

QString HafezWindow::proposedFileName() const
{
    return HafezPoemFile::proposedName(m_poemNumber);
}

// The reason for a failure comes back in `error` and is shown under the first line of the message;
// the window stays open, so another path can be tried.
bool HafezWindow::saveTo(const QString &path)
{
    QString error;
    if (HafezPoemFile::save(path, m_poem, &error))
        return true;
    MessageDlgRtl(QStringLiteral("فایل ذخیره نشد:\n") + error, MsgKind::Error, MsgButton::Ok);
    return false;
}

void HafezWindow::loadPoem()
{
    try {
        // When the read throws, the assignment never happens: m_poem stays empty and the window
        // opens with a blank page after the report.
        m_poem = HafezVerses::fullText(m_context.db, m_poemNumber);
    } catch (const DbError &) {
        m_context.errorReporter.reportError();
    }
    m_memo->setPlainText(m_poem);
    // Every line centred, as the poem is laid out on the page.
    QTextCursor cursor(m_memo->document());
    // The format is merged only after setPlainText, since it applies to the blocks that exist at
    // that moment.
    cursor.select(QTextCursor::Document);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    cursor.mergeBlockFormat(centred);
}

void HafezWindow::chooseFileAndSave()
{
    // An empty path means that no file was chosen, and nothing is written.
    const QString path = FileDialog::saveFileName(
        this, windowTitle(), QDir::home().filePath(proposedFileName()), QStringLiteral("Text File (*.txt)"));
    if (!path.isEmpty())
        saveTo(path);
}
