/*
 * Lists the received messages by date and shows the text of the selected one, marking it read as
 * it is shown. The messages are read once, on first show, and their texts kept in m_texts by file
 * name, which is also the row key. Selecting a row therefore writes the read mark to the database
 * but does not fetch the text again.
 */
#include "forms/news/FeedsWindow.h"

#include "core/news/Feeds.h"
#include "db/DbError.h"
#include "ui/AppContext.h"
#include "ui/ErrorReporter.h"
#include "ui/RowView.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextEdit>
#include <QTreeWidgetItem>
#include <QVBoxLayout>

FeedsWindow::FeedsWindow(AppContext &context, QWidget *parent)
    : QDialog(parent), m_context(context), m_grid(new RowView(this)), m_textBox(new QTextEdit(this)),
      m_closeButton(new QPushButton(QStringLiteral("بستن"), this))
{
    setObjectName(QStringLiteral("frmFeeds"));
    setWindowTitle(QStringLiteral("پیام‌های دریافتی"));
    setLayoutDirection(Qt::RightToLeft);

    m_grid->setObjectName(QStringLiteral("DBGrid1"));
    m_grid->setColumns({{QStringLiteral("تاریخ"), 80}});
    m_grid->setFixedWidth(120);
    m_textBox->setObjectName(QStringLiteral("RichEdit1"));
    m_textBox->setReadOnly(true);
    m_textBox->setAcceptRichText(false);
    m_textBox->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_closeButton->setObjectName(QStringLiteral("BitBtn1"));
    connect(m_closeButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_grid, &RowView::currentKeyChanged, this, &FeedsWindow::showMessage);

    auto *body = new QHBoxLayout;
    body->addWidget(m_grid);
    body->addWidget(m_textBox, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_closeButton);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addLayout(buttons);
    setFixedSize(560, 380);
}

// Show events can come more than once. The flag is set before loading, so a failed load is not
// repeated on the next one either.
void FeedsWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (m_loaded)
        return;
    m_loaded = true;
    loadMessages();
}

void FeedsWindow::loadMessages()
{
    try {
        QList<ListRow> rows;
        const QList<Feeds::Message> messages = Feeds::messages(m_context.db);
        for (const Feeds::Message &message : messages) {
            rows.append({message.fileName, {}, {{message.dateText(), {}}}});
            // Filled before the rows reach the grid, so the text is there as soon as a row can
            // become current.
            m_texts.insert(message.fileName, message.text);
        }
        m_grid->setRows(rows);
        // A grid shows its rows in the order given.
        for (int row = 0; row < messages.size(); ++row)
            showAsRead(m_grid->topLevelItem(row), messages.at(row).read);
    } catch (const DbError &) {
        m_context.errorReporter.reportError();
        return;
    }
    // Comes after the loop on purpose: selecting shows the first message and marks it read, and
    // the loop's earlier read flag would turn its row bold again.
    m_grid->selectFirst();
}

// Shows at most ShownCharacters characters, as plain text so that markup in a message is not
// interpreted. If the read mark cannot be stored, the error is reported and the row keeps its
// look, in step with the database.
void FeedsWindow::showMessage(const QString &fileName)
{
    if (fileName.isEmpty())
        return;
    m_textBox->setPlainText(m_texts.value(fileName).left(ShownCharacters));
    try {
        Feeds::markRead(m_context.db, fileName);
    } catch (const DbError &) {
        m_context.errorReporter.reportError();
        return;
    }
    showAsRead(m_grid->currentItem(), true);
}

// Unread rows are bold in the normal text colour. Read ones are plain in the palette's disabled
// colour, which only dims them: the row can still be selected.
void FeedsWindow::showAsRead(QTreeWidgetItem *row, bool read) const
{
    if (!row)
        return;
    QFont font = row->font(0);
    font.setBold(!read);
    row->setFont(0, font);
    row->setForeground(0, palette().color(read ? QPalette::Disabled : QPalette::Active, QPalette::Text));
}
