/*
 * Turns pasted bank messages of one account into drafts, lets the user complete them and saves the
 * ticked ones. readMessages fills m_choices, m_ticked, m_matched and m_groupTexts, which share one
 * index, the grid row, and have to stay the same length. The grid's current row decides which
 * draft the boxes below show; an edit goes into m_choices first and from there back to the grid. A
 * read or a changed tick runs the balance check again. onSave hands over the ticked choices and
 * closes the window, while any other way out passes through reject.
 */
#include "forms/sms/SmsImportWindow.h"

#include "calendar/Clock.h"
#include "core/DisplayFormat.h"
#include "core/reference/Accounts.h"
#include "core/reference/Family.h"
#include "core/reference/Tags.h"
#include "db/DbError.h"
#include "forms/sms/DraftGroupChooser.h"
#include "forms/sms/SmsDraftGrid.h"
#include "ui/AccountChooser.h"
#include "ui/AppContext.h"
#include "ui/AppServices.h"
#include "ui/CashSound.h"
#include "ui/ErrorReporter.h"
#include "ui/GroupChooser.h"
#include "ui/MessageDlgRtl.h"
#include "ui/ReferencePictures.h"
#include "ui/RowView.h"
#include "ui/UndoNotice.h"
#include "ui/WindowActions.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QShowEvent>
#include <QTabWidget>
#include <QTextDocument>
#include <QTextOption>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>

namespace {

const QString NoneItem = QStringLiteral("<انتخاب نشده است>");
const QString DraftsTabCaption = QStringLiteral("تراکنش‌های خوانده شده");
const QString SkippedTabCaption = QStringLiteral("پیامک‌های کنار گذاشته (%1)");
constexpr qsizetype SkippedMessageChars = 300;

// In a right-to-left line the parts of "1403/05/12 14:30" would be set right to left, the time
// before the date; a left-to-right embedding keeps a date and time in the order they were sent.
QString keepDateTimeOrder(const QString &message)
{
    // Matches a date together with the time after it: digits joined by / or :, then at least one
    // more such group after spaces, underscores or hyphens. Latin and Persian digits both count. A
    // lone date or a plain amount does not match and stays as it is.
    static const QRegularExpression dateTime(
        QStringLiteral(R"([0-9\x{06F0}-\x{06F9}]+(?:[/:][0-9\x{06F0}-\x{06F9}]+)+)"
                       R"((?:[ _\-]+[0-9\x{06F0}-\x{06F9}]+(?:[/:][0-9\x{06F0}-\x{06F9}]+)+)+)"));
    QString shown = message;
    qsizetype from = 0;
    QRegularExpressionMatch match;
    while ((match = dateTime.match(shown, from)).hasMatch()) {
        // The closing mark goes in first: an insertion at the start would move the end.
        // "1403/05/12 14:30" has 16 characters, so the closing mark goes to 16 and the opening one
        // to 0, which pushes the closing one to 17. The next search starts at 16 + 2 = 18, just
        // behind it.
        shown.insert(match.capturedEnd(), QChar(0x202C));
        shown.insert(match.capturedStart(), QChar(0x202A));
        from = match.capturedEnd() + 2;
    }
    return shown;
}

} // namespace

SmsImportWindow::SmsImportWindow(AppContext &context, QWidget *parent)
    : QDialog(parent), m_context(context),
      m_accountChooser(new AccountChooser(context, QStringLiteral("btnAccount"), QString(), this)),
      m_messagesEdit(new QPlainTextEdit(this)),
      m_readButton(new QPushButton(QStringLiteral("خواندن پیامک‌ها"), this)),
      m_grid(new SmsDraftGrid(this)), m_summaryLabel(new QLabel(this)), m_titleEdit(new QLineEdit(this)),
      m_groupChooser(draftGroupChooser(context, QStringLiteral("btnClearGroup"), this)),
      m_tagBox(new QComboBox(this)), m_familyBox(new QComboBox(this)), m_resultTabs(new QTabWidget(this)),
      m_skippedView(new RowView(this))
{
    setObjectName(QStringLiteral("frmSmsImport"));
    setWindowTitle(Caption);
    setLayoutDirection(Qt::RightToLeft);
    resize(1240, 800);

    m_accountChooser->setBankOnly(true);
    m_accountChooser->setMovesFocusOn(false);
    m_messagesEdit->setObjectName(QStringLiteral("edtMessages"));
    m_messagesEdit->setPlaceholderText(QStringLiteral(
        "پیامک‌های یک حساب را اینجا بچسبانید؛ پیامک‌ها را یک خط خالی یا خط تاریخشان از هم جدا می‌کند."));
    m_messagesEdit->setTabChangesFocus(true);
    // Every line flush right, as the messages read on a phone: a line that starts with digits
    // (an account, a date) would otherwise go to the left edge.
    QTextOption messageLines = m_messagesEdit->document()->defaultTextOption();
    messageLines.setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
    m_messagesEdit->document()->setDefaultTextOption(messageLines);
    m_readButton->setObjectName(QStringLiteral("btnRead"));
    m_summaryLabel->setObjectName(QStringLiteral("lblSummary"));
    m_resultTabs->setObjectName(QStringLiteral("tabResults"));
    m_skippedView->setObjectName(QStringLiteral("grdSkipped"));
    m_skippedView->setColumns({{QStringLiteral("پیامک"), 620}, {QStringLiteral("علت"), 260}});

    m_actionSave = addStandardAction(this, QStringLiteral("ActionSave"));
    m_actionClose = addStandardAction(this, QStringLiteral("ActionClose"));

    auto *accountRow = new QHBoxLayout;
    accountRow->addWidget(new QLabel(QStringLiteral("حساب:"), this));
    accountRow->addWidget(m_accountChooser, 1);
    accountRow->addWidget(m_readButton);

    auto *messagesBox = new QGroupBox(QStringLiteral("پیامک‌ها"), this);
    auto *messagesLayout = new QVBoxLayout(messagesBox);
    messagesLayout->addLayout(accountRow);
    messagesLayout->addWidget(m_messagesEdit);

    // The drafts and the skipped messages share the height under the paste box, one tab each.
    auto *draftsPage = new QWidget(this);
    auto *draftsLayout = new QVBoxLayout(draftsPage);
    draftsLayout->addWidget(m_grid, 1);
    draftsLayout->addWidget(m_summaryLabel);
    m_resultTabs->addTab(draftsPage, DraftsTabCaption);
    // Has to stay the second tab: readMessages rewrites its caption by index 1.
    m_resultTabs->addTab(m_skippedView, DisplayFormat::digits(SkippedTabCaption.arg(0)));

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(addActionButton(this, QStringLiteral("btnSave"), m_actionSave));
    buttons->addStretch();
    buttons->addWidget(addActionButton(this, QStringLiteral("btnClose"), m_actionClose));

    // The drafts take the height; the paste box scrolls within its own.
    m_messagesEdit->setFixedHeight(96);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(messagesBox);
    layout->addWidget(m_resultTabs, 1);
    layout->addWidget(buildChoiceBox());
    layout->addLayout(buttons);

    connect(m_accountChooser, &ChooserBase::choiceChanged, this, &SmsImportWindow::onAccountChosen);
    connect(m_readButton, &QPushButton::clicked, this, &SmsImportWindow::readMessages);
    connect(m_grid, &SmsDraftGrid::tickChanged, this, &SmsImportWindow::onTickChanged);
    connect(m_grid, &QTableWidget::currentCellChanged, this, &SmsImportWindow::showCurrentChoice);
    connect(m_actionSave, &QAction::triggered, this, &SmsImportWindow::onSave);
    connect(m_actionClose, &QAction::triggered, this, &QDialog::reject);
    // Nothing is read yet, so this disables the boxes and Save.
    showCurrentChoice();
}

QWidget *SmsImportWindow::buildChoiceBox()
{
    auto *box = new QGroupBox(QStringLiteral("ردیف انتخاب شده"), this);
    m_titleEdit->setObjectName(QStringLiteral("edtTitle"));
    m_titleEdit->setMaxLength(TransactionTitleMaxLength);
    m_tagBox->setObjectName(QStringLiteral("cbTag"));
    m_familyBox->setObjectName(QStringLiteral("cbFamily"));

    // Two rows: the title across, then group, tag and family member side by side.
    auto *choiceRow = new QHBoxLayout;
    choiceRow->addWidget(new QLabel(QStringLiteral("گروه:"), box));
    choiceRow->addWidget(m_groupChooser, 2);
    choiceRow->addSpacing(12);
    choiceRow->addWidget(new QLabel(QStringLiteral("برچسب:"), box));
    choiceRow->addWidget(m_tagBox, 1);
    choiceRow->addSpacing(12);
    choiceRow->addWidget(new QLabel(QStringLiteral("عضو خانواده:"), box));
    choiceRow->addWidget(m_familyBox, 1);

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("عنوان:"), m_titleEdit);
    form->addRow(choiceRow);
    box->setLayout(form);

    // textEdited, and activated for the two lists, come only from the user. showCurrentChoice can
    // therefore fill these boxes for another row without the old values being written into that
    // row's draft.
    connect(m_titleEdit, &QLineEdit::textEdited, this, &SmsImportWindow::onTitleEdited);
    connect(m_groupChooser, &ChooserBase::choiceChanged, this, &SmsImportWindow::onGroupChosen);
    connect(m_tagBox, &QComboBox::activated, this, &SmsImportWindow::onTagChosen);
    connect(m_familyBox, &QComboBox::activated, this, &SmsImportWindow::onFamilyChosen);
    // Which messages are already in the ledger changes with an undo (of this window's own save too).
    UndoNotice::follow(this, &SmsImportWindow::matchAgain);
    return box;
}

void SmsImportWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A spontaneous show comes from the window system, for example when a minimised window is
    // restored. Filling the lists then would set the tag and family boxes back to the first item
    // in the middle of an edit.
    if (event->spontaneous())
        return;
    m_context.services.setupFormActions(this);
    const auto fill = [](QComboBox *combo, const QList<PictureListRow> &rows, QIcon (*picture)(int)) {
        combo->clear();
        // The item for no choice takes index 0, so entry i of the list stands at index i + 1 of
        // the box; showCurrentChoice and the two handlers for tag and family count on this shift.
        combo->addItem(NoneItem);
        for (const PictureListRow &row : rows)
            combo->addItem(picture(row.picture), row.title);
    };
    m_tags = Tags::table().list(m_context.db, ListOrder::ByName);
    fill(m_tagBox, m_tags, &ReferencePictures::tagPicture);
    m_families = Family::table().list(m_context.db, ListOrder::ByName);
    fill(m_familyBox, m_families, &ReferencePictures::familyPicture);
    if (accountId().isEmpty())
        m_accountChooser->setFocus();
    else
        m_messagesEdit->setFocus();
}

// Sets the account from outside, before the user picks one. An empty id, or an account that
// SmsImport refuses, leaves the chooser empty, without a message.
void SmsImportWindow::setAccountId(const QString &accountId)
{
    const Accounts::AccountRow account =
        accountId.isEmpty() ? Accounts::AccountRow() : Accounts::account(m_context.db, accountId);
    // An account that takes no messages is not offered as the choice.
    if (!account.payeeId.isEmpty() && SmsImport::refusalOf(m_context.db, account).isEmpty())
        m_accountChooser->setAccount(account.payeeId, account.name);
    else
        m_accountChooser->clear();
    // Read back from the chooser, so that it is what onAccountChosen returns to when a later
    // choice is refused.
    m_takenAccountId = m_accountChooser->accountId();
    m_takenAccountName = m_accountChooser->accountName();
}

QString SmsImportWindow::accountId() const
{
    return m_accountChooser->accountId();
}

// Takes the user's choice only when SmsImport does not refuse it; otherwise the chooser goes back
// to the account taken last and the drafts on the screen stay as they are.
void SmsImportWindow::onAccountChosen()
{
    // The picker offers bank accounts only; one kept in another unit than the rial is told why
    // it takes no messages.
    QString refusal;
    try {
        if (!accountId().isEmpty())
            refusal = SmsImport::refusalOf(m_context.db, Accounts::account(m_context.db, accountId()));
    } catch (const DbError &) {
        m_context.errorReporter.reportError();
        return;
    }
    if (!refusal.isEmpty()) {
        // Put back before the message, so that the refused account is not on the button while the
        // message is open.
        m_accountChooser->setAccount(m_takenAccountId, m_takenAccountName);
        MessageDlgRtl(refusal, MsgKind::Warning, MsgButton::Ok);
        m_accountChooser->setFocus();
        return;
    }
    m_takenAccountId = m_accountChooser->accountId();
    m_takenAccountName = m_accountChooser->accountName();
    // Duplicates and balances belong to the account: what was read is read again for this one.
    if (!m_choices.isEmpty() || m_skippedView->rowCount() > 0)
        readMessages();
    else
        m_messagesEdit->setFocus();
}

// Reads the paste box for the chosen account and replaces all that the window shows. The lists
// change only after the read has succeeded, so with no account or after a database error the
// earlier result stays whole. Edits of the old drafts are lost here; matchAgain is the one caller
// that puts them back.
void SmsImportWindow::readMessages()
{
    if (accountId().isEmpty()) {
        MessageDlgRtl(NoAccountMessage, MsgKind::Warning, MsgButton::Ok);
        m_accountChooser->setFocus();
        return;
    }
    SmsImport::Batch batch;
    try {
        batch =
            SmsImport::readMessages(m_context.db, accountId(), m_messagesEdit->toPlainText(), Clock::today());
    } catch (const DbError &) {
        m_context.errorReporter.reportError();
        return;
    }
    QList<ListRow> skipped;
    for (const SmsReading &reading : std::as_const(batch.readings)) {
        if (reading.ok())
            continue;
        ListRow row;
        row.key = QString::number(skipped.size());
        // As much of the message as its cell can show: a skipped one may be any length.
        row.cells = {
            ListCell{keepDateTimeOrder(reading.message.left(SkippedMessageChars).replace(u'\n', u' ')),
                     QIcon()},
            ListCell{reading.skipReason, QIcon()}};
        skipped << row;
    }
    const QList<SmsDraft> &drafts = batch.drafts;
    m_matched = batch.matched;
    m_draftsEdited = false;
    m_choices.clear();
    m_ticked.clear();
    m_groupTexts.clear();
    QList<bool> stored;
    for (qsizetype i = 0; i < drafts.size(); ++i) {
        // The draft's own title is the first proposal; group, tag and family start empty.
        m_choices << SmsImport::Choice{drafts.at(i), drafts.at(i).title, {}, {}, {}};
        stored << !m_matched.at(i).isEmpty();
        // A draft already in the ledger starts unticked, so that saving without a change does not
        // enter it twice.
        m_ticked << !stored.last();
        m_groupTexts << QString();
    }
    // The window's lists are filled before the grid, as a change of its current cell calls
    // showCurrentChoice, which reads them.
    m_grid->setDrafts(drafts, m_ticked, stored);
    // setDrafts has emptied every cell, so the titles are written after it.
    for (int row = 0; row < int(m_choices.size()); ++row)
        showChoiceInGrid(row);
    m_skippedView->setRows(skipped);
    m_resultTabs->setTabText(1, DisplayFormat::digits(SkippedTabCaption.arg(skipped.size())));
    // With 10 drafts, 3 of them matched, and 2 skipped messages the line says 10, 3 and 2, and 7
    // rows start ticked.
    m_summaryLabel->setText(DisplayFormat::digits(
        QStringLiteral(
            "%1 تراکنش خوانده شد، %2 از آن‌ها پیش تر ثبت شده است؛ %3 پیامک کنار گذاشته شد.")
            .arg(drafts.size())
            .arg(std::count(stored.cbegin(), stored.cend(), true))
            .arg(skipped.size())));
    // Needs the new rows in the grid, as the results are written into their cells.
    recheckBalances();
    if (!m_choices.isEmpty())
        m_grid->setCurrentCell(0, SmsDraftGrid::DateColumn);
    // Called directly too: when the current cell was already this one, or there is no draft, the
    // grid sends no signal and the boxes would keep the old draft.
    showCurrentChoice();
}

// Reads again after an undo and keeps the user's edits if the drafts are the same. The ticks are
// not kept: they follow the new matches, so a draft whose transaction was undone is ticked again.
void SmsImportWindow::matchAgain()
{
    // Nothing has been read yet; going on would show the warning about a missing account for an
    // undo made elsewhere.
    if (m_choices.isEmpty() && m_skippedView->rowCount() == 0)
        return;
    // Copied first, because readMessages clears all three.
    const QList<SmsImport::Choice> choices = m_choices;
    const QStringList groupTexts = m_groupTexts;
    const bool edited = m_draftsEdited;
    readMessages();
    // Compares the drafts in order and is false when their number differs. The paste box may have
    // been changed since the last read, and edits put back by row number would then land on other
    // messages.
    const bool same = std::equal(choices.cbegin(), choices.cend(), m_choices.cbegin(), m_choices.cend(),
                                 [](const SmsImport::Choice &before, const SmsImport::Choice &now) {
                                     return before.draft.message == now.draft.message &&
                                            before.draft.date == now.draft.date &&
                                            before.draft.amount == now.draft.amount;
                                 });
    if (!same)
        return;
    // m_matched and m_ticked are left as the new read made them. The balances need no second
    // check, since titles, groups, tags and family members have no part in it.
    m_choices = choices;
    m_groupTexts = groupTexts;
    m_draftsEdited = edited;
    for (int row = 0; row < int(m_choices.size()); ++row)
        showChoiceInGrid(row);
    showCurrentChoice();
}

// Gives the check all drafts, not only the ticked ones, with m_ticked and m_matched beside them by
// index. After a database error the grid keeps the marks of the last check.
void SmsImportWindow::recheckBalances()
{
    QList<SmsDraft> drafts;
    for (const SmsImport::Choice &choice : m_choices)
        drafts << choice.draft;
    try {
        m_grid->showCheck(SmsBalanceCheck::check(m_context.db, accountId(), drafts, m_ticked, m_matched));
    } catch (const DbError &) {
        m_context.errorReporter.reportError();
    }
}

// The row the user stands on, or -1. The upper bound matters while a new result is coming in: the
// grid may still have more rows than m_choices.
int SmsImportWindow::currentDraft() const
{
    const int row = m_grid->currentRow();
    return row >= 0 && row < int(m_choices.size()) ? row : -1;
}

// Copies the current draft into the boxes, or empties and disables them when there is none. It
// does not change the draft.
void SmsImportWindow::showCurrentChoice()
{
    const int row = currentDraft();
    const bool any = row >= 0;
    for (QWidget *control : std::initializer_list<QWidget *>{m_titleEdit, m_tagBox, m_familyBox})
        control->setEnabled(any);
    // Depends on there being drafts, not on ticks; onSave tells the user when no row is ticked.
    m_actionSave->setEnabled(!m_choices.isEmpty());
    // The pointer goes into the list and is used only during the call, so later changes of
    // m_choices do no harm.
    showDraftGroup(m_groupChooser, any ? &m_choices.at(row) : nullptr);
    if (!any) {
        m_titleEdit->clear();
        m_tagBox->setCurrentIndex(0);
        m_familyBox->setCurrentIndex(0);
        return;
    }
    const SmsImport::Choice &choice = m_choices.at(row);
    m_titleEdit->setText(choice.title);
    const auto indexOf = [](const QList<PictureListRow> &rows, const QString &id) {
        for (qsizetype i = 0; i < rows.size(); ++i) {
            if (rows.at(i).id == id)
                return int(i) + 1;
        }
        // An id that is not in the list, such as that of a draft without a tag, shows the item for
        // no choice.
        return 0;
    };
    m_tagBox->setCurrentIndex(indexOf(m_tags, choice.tagId));
    m_familyBox->setCurrentIndex(indexOf(m_families, choice.familyId));
}

void SmsImportWindow::showChoiceInGrid(int row)
{
    const SmsImport::Choice &choice = m_choices.at(row);
    const auto titleOf = [](const QList<PictureListRow> &rows, const QString &id) {
        for (const PictureListRow &entry : rows) {
            if (entry.id == id)
                return entry.title;
        }
        return QString();
    };
    // The group comes as text from m_groupTexts: a choice holds only its code, and the path is
    // taken from the chooser at the moment of choosing.
    m_grid->showChoice(row, choice.title, m_groupTexts.at(row), titleOf(m_tags, choice.tagId),
                       titleOf(m_families, choice.familyId));
}

// Ticks decide which drafts the balance check counts as to be saved, so each change runs the check
// for the whole list: one tick can move the first difference to another row.
void SmsImportWindow::onTickChanged(int row, bool ticked)
{
    if (row < 0 || row >= int(m_ticked.size()))
        return;
    m_ticked[row] = ticked;
    m_draftsEdited = true;
    recheckBalances();
}

// Every edit of a draft also shows in its row of the grid.
void SmsImportWindow::markEdited(int row)
{
    showChoiceInGrid(row);
    m_draftsEdited = true;
}

// The close button, Escape and the window's own close all come here and ask before edits or
// changed ticks are lost. A successful save ends through accept and is not asked.
void SmsImportWindow::reject()
{
    if (m_draftsEdited && MessageDlgRtl(DiscardEditsQuestion, MsgKind::Confirmation,
                                        MsgButton::Yes | MsgButton::No) != MsgResult::Yes)
        return;
    QDialog::reject();
}

void SmsImportWindow::onTitleEdited(const QString &title)
{
    const int row = currentDraft();
    if (row < 0)
        return;
    m_choices[row].title = title;
    markEdited(row);
}

void SmsImportWindow::onGroupChosen()
{
    const int row = currentDraft();
    if (row < 0)
        return;
    // Code and path text are stored together, or the grid would name another group than the one
    // that is saved.
    m_choices[row].groupCode = m_groupChooser->groupCode();
    m_groupTexts[row] = m_groupChooser->groupPathText();
    markEdited(row);
}

void SmsImportWindow::onTagChosen(int index)
{
    const int row = currentDraft();
    if (row < 0)
        return;
    // Undoes the shift of the box: index 3 is m_tags[2], and index 0 clears the tag.
    m_choices[row].tagId = index > 0 ? m_tags.value(index - 1).id : QString();
    markEdited(row);
}

void SmsImportWindow::onFamilyChosen(int index)
{
    const int row = currentDraft();
    if (row < 0)
        return;
    m_choices[row].familyId = index > 0 ? m_families.value(index - 1).id : QString();
    markEdited(row);
}

// Saves the ticked choices in grid order and closes. When none is ticked or the save fails, the
// window stays open with every edit in place, so that the user can try again.
void SmsImportWindow::onSave()
{
    QList<SmsImport::Choice> ticked;
    for (qsizetype i = 0; i < m_choices.size(); ++i) {
        if (m_ticked.at(i))
            ticked << m_choices.at(i);
    }
    if (ticked.isEmpty()) {
        MessageDlgRtl(NothingTickedMessage, MsgKind::Warning, MsgButton::Ok);
        return;
    }
    try {
        // Assigned only when the save returns, so m_savedIds holds no ids of a failed one.
        m_savedIds = SmsImport::save(m_context.db, accountId(), ticked);
    } catch (const std::exception &) {
        m_context.errorReporter.reportException(SaveFailureMessage, true);
        return;
    }
    // The choices are in date order: the first and the last saved bound the range.
    m_savedFrom = ticked.first().draft.date;
    // The list is not empty at this point, so both ends exist. With ticked rows of 1403/05/12,
    // 1403/05/14 and 1403/05/20 the range is 1403/05/12 to 1403/05/20; unticked rows outside it do
    // not widen it.
    m_savedTo = ticked.last().draft.date;
    if (m_context.cashSound)
        playCashSound(*m_context.cashSound);
    accept();
}
