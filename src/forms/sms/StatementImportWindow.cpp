/*
 * Turns a bank statement file into ticked transaction drafts for one account and saves the ticked
 * ones. openFile loads the bytes into m_bytes, readFile turns them and the state of the boxes into
 * m_batch, and showMapping, showPreview and showDrafts copy that batch into the widgets. A change
 * of account, encoding, sheet, source account, unit or column runs readFile again on the same
 * bytes, which rebuilds the drafts. m_choices, m_ticked and m_groupTexts run parallel to the
 * batch's drafts, and a row of the drafts grid is the index into all three. An account has to be
 * chosen before a file is opened, because the unit, the matches and the balances are looked up for
 * it.
 */
#include "forms/sms/StatementImportWindow.h"

#include "core/DisplayFormat.h"
#include "core/GroupPath.h"
#include "core/InputFile.h"
#include "core/reference/Accounts.h"
#include "core/reference/Family.h"
#include "core/reference/Groups.h"
#include "core/reference/Tags.h"
#include "core/statements/StatementRefused.h"
#include "core/units/UnitStore.h"
#include "db/DbError.h"
#include "forms/sms/DraftGroupChooser.h"
#include "forms/sms/SmsDraftGrid.h"
#include "ui/AccountChooser.h"
#include "ui/AppContext.h"
#include "ui/AppServices.h"
#include "ui/CellTextDelegate.h"
#include "ui/ErrorReporter.h"
#include "ui/FileDialog.h"
#include "ui/GroupChooser.h"
#include "ui/MessageDlgRtl.h"
#include "ui/ReferencePictures.h"
#include "ui/RowView.h"
#include "ui/UndoNotice.h"
#include "ui/WindowActions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>

namespace {

// Item 0 of the tag and family boxes, so entry i of m_tags or m_families sits at box index i + 1.
const QString NoneItem = QStringLiteral("<انتخاب نشده است>");
// Item 0 of each mapping box; readFile turns it into column -1.
const QString NoColumnItem = QStringLiteral("—");
// For display only: it is appended to the path in m_groupTexts while the draft's groupCode stays
// empty.
const QString SuggestedMark = QStringLiteral(" (پیشنهاد)");
const QString SkippedTabCaption = QStringLiteral("ردیف‌های کنار گذاشته (%1)");
const QString FileFilter = QStringLiteral(
    "صورت‌حساب (*.csv *.tsv *.txt *.xlsx *.qif *.ofx *.qfx);;همه فایل‌ها (*)");
// An upper limit: 3 readings give 3 preview rows, 200 give 8.
constexpr int PreviewRows = 8;

// The mapping boxes in the order of StatementColumns' members.
const QStringList ColumnCaptions = {QStringLiteral("تاریخ"),         QStringLiteral("شرح"),
                                    QStringLiteral("مبلغ با علامت"), QStringLiteral("برداشت"),
                                    QStringLiteral("واریز"),         QStringLiteral("مانده"),
                                    QStringLiteral("شماره پیگیری")};
// Needs the same length and order as ColumnCaptions, since buildMappingBox walks both with one
// index.
const QStringList ColumnNames = {QStringLiteral("cbDateColumn"),     QStringLiteral("cbDescColumn"),
                                 QStringLiteral("cbAmountColumn"),   QStringLiteral("cbDebitColumn"),
                                 QStringLiteral("cbCreditColumn"),   QStringLiteral("cbBalanceColumn"),
                                 QStringLiteral("cbReferenceColumn")};

// Gives a pointer into the caller's struct, so the same lookup serves readFile, which writes the
// columns, and showMapping, which reads them. The box number has to be 0 to 6, and the pointer
// lives only as long as the struct.
int *columnOf(StatementColumns &columns, int box)
{
    // The order has to follow ColumnCaptions: box 3 carries the money-out caption and so must
    // reach debit. A member moved here alone would read one column under another's caption.
    int *const members[] = {&columns.date,   &columns.description, &columns.amount,   &columns.debit,
                            &columns.credit, &columns.balance,     &columns.reference};
    return members[box];
}

} // namespace

// The widgets shared between methods are created in the initializer list, since buildFileBox and
// buildMappingBox place and connect them while the body is still running.
StatementImportWindow::StatementImportWindow(AppContext &context, QWidget *parent)
    : QDialog(parent), m_context(context),
      m_accountChooser(new AccountChooser(context, QStringLiteral("btnAccount"), QString(), this)),
      m_fileEdit(new QLineEdit(this)), m_formatLabel(new QLabel(this)), m_encodingBox(new QComboBox(this)),
      m_sheetBox(new QComboBox(this)), m_sourceAccountBox(new QComboBox(this)),
      m_tomansBox(new QCheckBox(QStringLiteral("مبلغ‌ها به تومان است"), this)),
      m_preview(new QTableWidget(this)), m_grid(new SmsDraftGrid(this)), m_summaryLabel(new QLabel(this)),
      m_resultTabs(new QTabWidget(this)), m_skippedView(new RowView(this)), m_titleEdit(new QLineEdit(this)),
      m_groupChooser(draftGroupChooser(context, QString(), this)), m_tagBox(new QComboBox(this)),
      m_familyBox(new QComboBox(this))
{
    setObjectName(QStringLiteral("frmStatementImport"));
    setWindowTitle(Caption);
    setLayoutDirection(Qt::RightToLeft);
    resize(1240, 860);

    m_grid->setObjectName(QStringLiteral("grdDrafts"));
    // A statement gives days, not times.
    m_grid->setColumnHidden(SmsDraftGrid::TimeColumn, true);
    m_summaryLabel->setObjectName(QStringLiteral("lblSummary"));
    m_resultTabs->setObjectName(QStringLiteral("tabResults"));
    m_skippedView->setObjectName(QStringLiteral("grdSkipped"));
    m_skippedView->setColumns({{QStringLiteral("ردیف"), 620}, {QStringLiteral("علت"), 260}});
    m_titleEdit->setObjectName(QStringLiteral("edtTitle"));
    m_titleEdit->setMaxLength(TransactionTitleMaxLength);
    m_tagBox->setObjectName(QStringLiteral("cbTag"));
    m_familyBox->setObjectName(QStringLiteral("cbFamily"));

    // The actions are made before the button row, whose buttons are built from them.
    m_actionSave = addStandardAction(this, QStringLiteral("ActionSave"));
    m_actionClose = addStandardAction(this, QStringLiteral("ActionClose"));

    auto *draftsPage = new QWidget(this);
    auto *draftsLayout = new QVBoxLayout(draftsPage);
    draftsLayout->addWidget(m_grid, 1);
    draftsLayout->addWidget(m_summaryLabel);
    m_resultTabs->addTab(draftsPage, QStringLiteral("تراکنش‌های خوانده شده"));
    // Has to stay the second tab: showDrafts rewrites its caption by index 1.
    m_resultTabs->addTab(m_skippedView, DisplayFormat::digits(SkippedTabCaption.arg(0)));

    auto *choice = new QHBoxLayout;
    choice->addWidget(new QLabel(QStringLiteral("عنوان:"), this));
    choice->addWidget(m_titleEdit, 2);
    choice->addWidget(new QLabel(QStringLiteral("گروه:"), this));
    choice->addWidget(m_groupChooser, 1);
    choice->addWidget(new QLabel(QStringLiteral("برچسب:"), this));
    choice->addWidget(m_tagBox, 1);
    choice->addWidget(new QLabel(QStringLiteral("عضو خانواده:"), this));
    choice->addWidget(m_familyBox, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(addActionButton(this, QStringLiteral("btnSave"), m_actionSave));
    buttons->addStretch();
    buttons->addWidget(addActionButton(this, QStringLiteral("btnClose"), m_actionClose));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(buildFileBox());
    layout->addWidget(buildMappingBox());
    layout->addWidget(m_resultTabs, 1);
    layout->addLayout(choice);
    layout->addLayout(buttons);

    connect(m_grid, &SmsDraftGrid::tickChanged, this, &StatementImportWindow::onTickChanged);
    connect(m_grid, &QTableWidget::currentCellChanged, this, &StatementImportWindow::showCurrentChoice);
    // textEdited comes only from the user's typing, so the setText in showCurrentChoice does not
    // write back into a draft.
    connect(m_titleEdit, &QLineEdit::textEdited, this, &StatementImportWindow::onTitleEdited);
    connect(m_groupChooser, &ChooserBase::choiceChanged, this, &StatementImportWindow::onGroupChosen);
    // activated, unlike currentIndexChanged, is not emitted by setCurrentIndex; moving to another
    // row therefore shows its tag without assigning it again.
    connect(m_tagBox, &QComboBox::activated, this, &StatementImportWindow::onTagChosen);
    connect(m_familyBox, &QComboBox::activated, this, &StatementImportWindow::onFamilyChosen);
    connect(m_actionSave, &QAction::triggered, this, &StatementImportWindow::onSave);
    connect(m_actionClose, &QAction::triggered, this, &QDialog::reject);
    // With no drafts yet this disables the title, tag and family boxes and the save action.
    showCurrentChoice();
}

// Loads the tags and families when the program shows the window, not in the constructor, so each
// such show lists what the database holds at that time.
void StatementImportWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A spontaneous show comes from the window system, for instance when a minimised window is
    // restored; the lists are already filled by then.
    if (event->spontaneous())
        return;
    m_context.services.setupFormActions(this);
    // Puts the "none" item first and then one item for each row, which sets the offset of one that
    // the tag and family handlers take off again.
    const auto fill = [](QComboBox *combo, const QList<PictureListRow> &rows, QIcon (*picture)(int)) {
        combo->clear();
        combo->addItem(NoneItem);
        for (const PictureListRow &row : rows)
            combo->addItem(picture(row.picture), row.title);
    };
    m_tags = Tags::table().list(m_context.db, ListOrder::ByName);
    fill(m_tagBox, m_tags, &ReferencePictures::tagPicture);
    m_families = Family::table().list(m_context.db, ListOrder::ByName);
    fill(m_familyBox, m_families, &ReferencePictures::familyPicture);
    // Refilling the boxes dropped their selection, so the current draft's tag and family are
    // selected again.
    showCurrentChoice();
}

void StatementImportWindow::keyPressEvent(QKeyEvent *event)
{
    // Enter in the file box reads the file (returnPressed); the dialog must not press its default
    // button (a picker, or the save) with the same key.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && m_fileEdit->hasFocus()) {
        // The line edit has already emitted returnPressed before the key travels up to the dialog,
        // so stopping it here does not lose the read.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

QWidget *StatementImportWindow::buildFileBox()
{
    auto *box = new QGroupBox(QStringLiteral("فایل"), this);
    m_accountChooser->setMovesFocusOn(false);
    m_fileEdit->setObjectName(QStringLiteral("edtFile"));
    // A path reads left to right, even in this right-to-left window.
    m_fileEdit->setLayoutDirection(Qt::LeftToRight);
    auto *browse = new QPushButton(QStringLiteral("انتخاب فایل..."), box);
    browse->setObjectName(QStringLiteral("btnChooseFile"));
    m_formatLabel->setObjectName(QStringLiteral("lblFormat"));
    m_encodingBox->setObjectName(QStringLiteral("cbEncoding"));
    // The encoding travels as the item's data: openFile finds the item by it and readFile casts it
    // back, so neither depends on the order or the texts of the items.
    m_encodingBox->addItem(QStringLiteral("UTF-8"), int(StatementEncoding::Encoding::Utf8));
    m_encodingBox->addItem(QStringLiteral("UTF-16"), int(StatementEncoding::Encoding::Utf16));
    m_encodingBox->addItem(QStringLiteral("Windows-1256"), int(StatementEncoding::Encoding::Windows1256));
    m_sheetBox->setObjectName(QStringLiteral("cbSheet"));
    m_sourceAccountBox->setObjectName(QStringLiteral("cbSourceAccount"));
    m_tomansBox->setObjectName(QStringLiteral("chkTomans"));

    auto *grid = new QGridLayout(box);
    grid->addWidget(new QLabel(QStringLiteral("حساب:"), box), 0, 0);
    grid->addWidget(m_accountChooser, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("فایل:"), box), 0, 2);
    grid->addWidget(m_fileEdit, 0, 3);
    grid->addWidget(browse, 0, 4);
    grid->addWidget(m_formatLabel, 0, 5);
    grid->addWidget(new QLabel(QStringLiteral("کدگذاری:"), box), 1, 0);
    grid->addWidget(m_encodingBox, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("برگه:"), box), 1, 2);
    grid->addWidget(m_sheetBox, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("حساب در فایل:"), box), 1, 4);
    grid->addWidget(m_sourceAccountBox, 1, 5);
    grid->addWidget(m_tomansBox, 1, 6);
    grid->setColumnStretch(3, 1);

    connect(m_accountChooser, &ChooserBase::choiceChanged, this, &StatementImportWindow::onAccountChosen);
    connect(browse, &QPushButton::clicked, this, &StatementImportWindow::chooseFile);
    connect(m_fileEdit, &QLineEdit::returnPressed, this, [this] { openFile(m_fileEdit->text()); });
    // Another encoding, sheet or account in the file can have other columns, so the mapping now in
    // the boxes is not passed on.
    for (QComboBox *combo : {m_encodingBox, m_sheetBox, m_sourceAccountBox})
        connect(combo, &QComboBox::activated, this, [this] { readFile(false); });
    // The unit does not touch the columns, so the user's mapping is kept for this read.
    connect(m_tomansBox, &QCheckBox::toggled, this, [this] { readFile(true); });
    // Which rows are already in the ledger changes with an undo (of this window's own save too).
    UndoNotice::follow(this, &StatementImportWindow::matchAgain);
    return box;
}

QWidget *StatementImportWindow::buildMappingBox()
{
    auto *box = new QGroupBox(QStringLiteral("ستون‌ها و ردیف‌های نخست"), this);
    auto *columns = new QHBoxLayout;
    for (int i = 0; i < ColumnCaptions.size(); ++i) {
        auto *combo = new QComboBox(box);
        combo->setObjectName(ColumnNames.at(i));
        combo->setMinimumContentsLength(8);
        columns->addWidget(new QLabel(ColumnCaptions.at(i) + u':', box));
        columns->addWidget(combo, 1);
        // The position in this list is the box number that columnOf takes, so the boxes are
        // appended in caption order.
        m_columnBoxes << combo;
        // A change of a column reads the file again at once: the rows below show what it makes.
        connect(combo, &QComboBox::activated, this, [this] { readFile(true); });
    }
    m_preview->setObjectName(QStringLiteral("grdPreview"));
    m_preview->setColumnCount(4);
    m_preview->setHorizontalHeaderLabels({QStringLiteral("ردیف فایل"), QStringLiteral("تاریخ"),
                                          QStringLiteral("مبلغ"), QStringLiteral("عنوان یا علت")});
    // The two columns with free text share the spare width; the date and the amount do not
    // stretch.
    m_preview->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_preview->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Stretch);
    m_preview->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // As in the drafts grid: a money-out amount keeps its minus on the left, where it is read.
    m_preview->setItemDelegate(new CellTextDelegate(m_preview));
    m_preview->setFixedHeight(180);
    auto *layout = new QVBoxLayout(box);
    layout->addLayout(columns);
    layout->addWidget(m_preview);
    return box;
}

// An empty id is not looked up; the chooser is then given the fields of a default AccountRow.
void StatementImportWindow::setAccountId(const QString &accountId)
{
    const Accounts::AccountRow account =
        accountId.isEmpty() ? Accounts::AccountRow() : Accounts::account(m_context.db, accountId);
    m_accountChooser->setAccount(account.payeeId, account.name);
}

QString StatementImportWindow::accountId() const
{
    return m_accountChooser->accountId();
}

// Works on the bytes already loaded; before the first file there is nothing to read again.
void StatementImportWindow::onAccountChosen()
{
    // Duplicates, balances and the kept columns belong to the account.
    if (!m_bytes.isEmpty())
        readFile(false);
}

// The picker is handed the path now in the file box. An empty result means that nothing was
// picked, and the present file and its drafts stay.
void StatementImportWindow::chooseFile()
{
    const QString path = FileDialog::openFileName(this, QStringLiteral("فایل صورت‌حساب"),
                                                  m_fileEdit->text(), FileFilter);
    if (!path.isEmpty())
        openFile(path);
}

// Both checks return before a member is changed, so a missing account or an unreadable file leaves
// the earlier file, its path and its drafts as they were.
void StatementImportWindow::openFile(const QString &path)
{
    // Without an account readFile could not look up the unit, the stored transactions or the
    // balances.
    if (accountId().isEmpty()) {
        MessageDlgRtl(NoAccountMessage, MsgKind::Warning, MsgButton::Ok);
        return;
    }
    const InputFile::Contents file = InputFile::read(path, StatementImport::MaxFileBytes);
    if (!file.ok()) {
        MessageDlgRtl(file.problem, MsgKind::Warning, MsgButton::Ok);
        return;
    }
    m_path = path;
    m_fileEdit->setText(path);
    // Kept for the life of the window: later changes in the boxes parse these bytes again, so a
    // file changed on disk has to be opened again to be seen.
    m_bytes = file.bytes;
    // A new file: its own encoding, sheet and account are detected again.
    m_sheetBox->clear();
    m_sourceAccountBox->clear();
    // Selecting the item in code does not emit activated, so the file is read once, by the call
    // below.
    m_encodingBox->setCurrentIndex(m_encodingBox->findData(int(StatementEncoding::detect(m_bytes))));
    readFile(false);
}

// Rebuilds everything from m_bytes. With withColumns the mapping boxes are passed on as
// options.columns; without it that option stays unset, and showMapping fills the boxes from the
// columns that readSource returns. The old drafts are cleared before parsing, so a refused file
// leaves none that could be saved.
void StatementImportWindow::readFile(bool withColumns)
{
    // m_filling is set while showMapping writes to the boxes; a read begun from there would run
    // inside this one.
    if (m_bytes.isEmpty() || m_filling)
        return;
    StatementImport::Options options;
    options.encoding = StatementEncoding::Encoding(m_encodingBox->currentData().toInt());
    // An emptied box has index -1, as after openFile; that becomes 0, the first sheet.
    options.sheet = std::max(0, m_sheetBox->currentIndex());
    // With no item selected an empty name is passed, as happens on the first read of a new file.
    options.sourceAccount =
        m_sourceAccountBox->currentIndex() >= 0 ? m_sourceAccountBox->currentText() : QString();
    options.tomans = m_tomansBox->isChecked();
    if (withColumns) {
        StatementColumns columns;
        // Box index 0, the "no column" item, becomes -1; index 3, the third column of the file,
        // becomes 2.
        for (int i = 0; i < m_columnBoxes.size(); ++i)
            *columnOf(columns, i) = m_columnBoxes.at(i)->currentIndex() - 1;
        options.columns = columns;
    }
    m_choices.clear();
    m_ticked.clear();
    m_groupTexts.clear();
    try {
        // The file's amounts are in the account's unit, and shown with its decimals.
        m_grid->setUnit(UnitStore::ofAccount(m_context.db, accountId()));
        // Emptied first, so that when readSource refuses the file the previous file's source and
        // rows are not shown again below.
        m_batch = StatementImport::Batch();
        m_batch.source = StatementImport::readSource(m_context.db, accountId(), m_bytes, m_path, options);
        // Shown before the drafts are made: when draftsOf refuses the columns, the user already
        // has the boxes filled to choose others.
        showMapping();
        // Refused, with its reason below the grid, until the columns name a date and an amount.
        m_batch = StatementImport::draftsOf(m_context.db, accountId(), m_batch.source, options);
    } catch (const StatementRefused &refused) {
        m_summaryLabel->setText(refused.message());
        // Only the rows are emptied. The preview and the grid then come out empty, while the
        // mapping boxes keep their columns.
        m_batch.rows = SmsImport::Batch();
    } catch (const DbError &) {
        m_context.errorReporter.reportError();
        return;
    }
    showPreview();
    showDrafts();
}

// Copies what readSource found into the boxes. It runs on every read, so it has to keep the
// choices the user has made in them.
void StatementImportWindow::showMapping()
{
    const StatementImport::Source &source = m_batch.source;
    m_filling = true;
    m_formatLabel->setText(StatementImport::formatName(source.format).toUpper());
    m_encodingBox->setEnabled(source.format == StatementImport::Format::Csv ||
                              source.format == StatementImport::Format::Qif);
    // Refilled only when the count differs, because clear() would drop the chosen sheet on each
    // read: with three sheets and the third chosen, index 2 survives. openFile empties the box, so
    // a new file's sheets are filled in. The source accounts below work the same way.
    if (m_sheetBox->count() != source.sheets.size()) {
        m_sheetBox->clear();
        m_sheetBox->addItems(source.sheets);
    }
    m_sheetBox->setEnabled(source.sheets.size() > 1);
    if (m_sourceAccountBox->count() != source.sourceAccounts.size()) {
        m_sourceAccountBox->clear();
        m_sourceAccountBox->addItems(source.sourceAccounts);
    }
    m_sourceAccountBox->setEnabled(source.sourceAccounts.size() > 1);
    const bool table =
        source.format == StatementImport::Format::Csv || source.format == StatementImport::Format::Xlsx;
    // The header's cells name the columns; without one they are numbered, with the first row's
    // cells to tell them apart.
    QStringList names;
    if (source.headerRecord >= 0) {
        names = source.table.records.at(source.headerRecord);
    } else {
        // Records can differ in length, so the longest one sets the number of names: records of 5
        // and 7 cells give 7 columns. If the first record is the short one, the last two names
        // carry an empty cell text.
        qsizetype widest = 0;
        for (const QStringList &record : source.table.records)
            widest = std::max(widest, record.size());
        const QStringList first = source.table.records.value(0);
        // The cell's text is put in last, so a "%1" inside it is not taken for a place marker.
        for (qsizetype i = 0; i < widest; ++i)
            names << QStringLiteral("ستون %1: %2").arg(i + 1).arg(first.value(i));
    }
    // A copy, because columnOf needs a struct it can point into for writing and source is const
    // here.
    StatementColumns columns = source.columns;
    for (int i = 0; i < m_columnBoxes.size(); ++i) {
        QComboBox *combo = m_columnBoxes.at(i);
        combo->clear();
        combo->addItem(NoColumnItem);
        combo->addItems(names);
        // Column c sits at index c + 1, so -1 selects "no column". With 5 names, column 4 gives
        // index 5, and a column 9 would give 10 and is held at 5.
        combo->setCurrentIndex(std::clamp(*columnOf(columns, i) + 1, 0, int(names.size())));
        // In the other formats there are no columns to map, so the boxes stay visible but
        // disabled.
        combo->setEnabled(table);
    }
    m_filling = false;
}

// Shows the first readings in their order, drafts and skipped rows together, so that a wrong
// column shows up at once as an odd date or amount or as a skip reason.
void StatementImportWindow::showPreview()
{
    const QList<SmsReading> &readings = m_batch.rows.readings;
    const int rows = int(std::min<qsizetype>(PreviewRows, readings.size()));
    m_preview->setRowCount(rows);
    for (int row = 0; row < rows; ++row) {
        const SmsReading &reading = readings.at(row);
        const auto put = [&](int column, const QString &text) {
            m_preview->setItem(row, column, new QTableWidgetItem(text));
        };
        // A line break in the row's text would spread the cell over several lines.
        put(0, QString(reading.message).replace(u'\n', u' '));
        if (reading.ok()) {
            const SmsDraft &draft = *reading.draft;
            put(1, draft.date);
            // The sign is added for display only: a payment of 5000 is shown as -5000, while the
            // draft keeps 5000 and its kind gives the direction. The text depends on the unit that
            // readFile has set on the grid.
            put(2, m_grid->amountText(draft.kind == TransactionType::Payment ? -draft.amount : draft.amount));
            // put has just replaced the item, so the role and the alignment have to be set on the
            // new one each time.
            m_preview->item(row, 2)->setData(CellTextDelegate::AmountRole, true);
            m_preview->item(row, 2)->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            put(3, draft.title);
        } else {
            // Written even though empty: the table's rows are reused, and the date and amount of
            // an earlier read would otherwise stay beside the skip reason.
            put(1, QString());
            put(2, QString());
            put(3, reading.skipReason);
        }
    }
}

// Appends one entry per draft to m_choices, m_ticked and m_groupTexts, so it relies on readFile
// having cleared them; otherwise the indexes would no longer match the grid's rows.
void StatementImportWindow::showDrafts()
{
    const SmsImport::Batch &rows = m_batch.rows;
    QList<bool> stored;
    for (qsizetype i = 0; i < rows.drafts.size(); ++i) {
        // value() gives an empty string for a draft beyond the end of the list, which counts as no
        // group.
        const QString fileGroup = m_batch.fileGroups.value(i);
        const QString suggested = m_batch.suggestedGroups.value(i);
        // A group the file names is the file's own; a guessed one is shown and saved only if the
        // user takes it.
        m_choices << SmsImport::Choice{rows.drafts.at(i), rows.drafts.at(i).title, fileGroup, {}, {}};
        stored << rows.stored(i);
        // A draft that is already in the ledger starts unticked, so a plain save does not write it
        // a second time.
        m_ticked << !stored.last();
        // The file's own group wins; a suggestion is used only where the file names none, and only
        // its text carries the mark.
        m_groupTexts << (!fileGroup.isEmpty()   ? groupPath(m_context.db, fileGroup)
                         : !suggested.isEmpty() ? groupPath(m_context.db, suggested) + SuggestedMark
                                                : QString());
    }
    m_grid->setDrafts(rows.drafts, m_ticked, stored);
    for (int row = 0; row < int(m_choices.size()); ++row)
        showChoiceInGrid(row);
    QList<ListRow> skipped;
    for (const SmsReading &reading : rows.readings) {
        if (reading.ok())
            continue;
        ListRow row;
        // The running number among the skipped rows gives each of them its own key.
        row.key = QString::number(skipped.size());
        row.cells = {ListCell{QString(reading.message).replace(u'\n', u' '), QIcon()},
                     ListCell{reading.skipReason, QIcon()}};
        skipped << row;
    }
    m_skippedView->setRows(skipped);
    m_resultTabs->setTabText(1, DisplayFormat::digits(SkippedTabCaption.arg(skipped.size())));
    // With neither drafts nor skipped rows the label is left alone, so the reason that readFile
    // wrote there for a refusal stays readable.
    if (!rows.drafts.isEmpty() || !skipped.isEmpty())
        m_summaryLabel->setText(DisplayFormat::digits(
            QStringLiteral(
                "%1 تراکنش خوانده شد، %2 از آن‌ها پیش‌تر ثبت شده است؛ %3 ردیف کنار گذاشته شد.")
                .arg(rows.drafts.size())
                .arg(std::count(stored.cbegin(), stored.cend(), true))
                .arg(skipped.size())));
    recheckBalances();
    if (!m_choices.isEmpty())
        m_grid->setCurrentCell(0, SmsDraftGrid::DateColumn);
    // Called directly as well, because the grid sends no signal when the current cell does not
    // change or when there are no drafts.
    showCurrentChoice();
}

// Reads the same bytes again after the ledger has changed, then puts back the titles, groups, tags
// and family members if the same drafts came out. They are copied first because readFile clears
// the lists.
void StatementImportWindow::matchAgain()
{
    if (m_bytes.isEmpty())
        return;
    const QList<SmsImport::Choice> choices = m_choices;
    const QStringList groupTexts = m_groupTexts;
    // True keeps the columns now in the boxes; a fresh mapping could give other drafts and lose
    // the edits.
    readFile(true);
    // With both ends given, lists of different length compare as unequal instead of running past
    // the shorter one. The order counts too, since the edits are put back by position.
    const bool same = std::equal(choices.cbegin(), choices.cend(), m_choices.cbegin(), m_choices.cend(),
                                 [](const SmsImport::Choice &before, const SmsImport::Choice &now) {
                                     return before.draft.message == now.draft.message &&
                                            before.draft.date == now.draft.date &&
                                            before.draft.amount == now.draft.amount;
                                 });
    if (!same)
        return;
    // The ticks are left as the new read set them: a draft whose transaction was undone becomes
    // ticked, and one that is stored again becomes unticked.
    m_choices = choices;
    m_groupTexts = groupTexts;
    for (int row = 0; row < int(m_choices.size()); ++row)
        showChoiceInGrid(row);
    showCurrentChoice();
}

// Runs after each read and each change of a tick, since the ticks are part of what the check is
// given. On a database error the grid is not given a new result.
void StatementImportWindow::recheckBalances()
{
    try {
        m_grid->showCheck(SmsBalanceCheck::check(m_context.db, accountId(), m_batch.rows.drafts, m_ticked,
                                                 m_batch.rows.matched));
    } catch (const DbError &) {
        m_context.errorReporter.reportError();
    }
}

// Gives -1 when no row is current and also when the grid still shows rows of the last read while
// m_choices is already cleared; callers test for that before indexing.
int StatementImportWindow::currentDraft() const
{
    const int row = m_grid->currentRow();
    return row >= 0 && row < int(m_choices.size()) ? row : -1;
}

// Brings the editors below the grid in line with the current draft, or empties and disables them
// when there is none.
void StatementImportWindow::showCurrentChoice()
{
    const int row = currentDraft();
    for (QWidget *control : std::initializer_list<QWidget *>{m_titleEdit, m_tagBox, m_familyBox})
        control->setEnabled(row >= 0);
    // Depends on there being drafts, not on ticks; onSave answers the case where nothing is
    // ticked.
    m_actionSave->setEnabled(!m_choices.isEmpty());
    m_titleEdit->setText(row >= 0 ? m_choices.at(row).title : QString());
    // A guessed group is only shown: the draft has none until the user takes it.
    showDraftGroup(m_groupChooser, row >= 0 ? &m_choices.at(row) : nullptr,
                   row >= 0 && m_choices.at(row).groupCode.isEmpty() ? m_groupTexts.at(row) : QString());
    // Turns an id into a box index: the second entry gives 2, and an empty or unknown id gives 0,
    // the "none" item.
    const auto indexOf = [](const QList<PictureListRow> &rows, const QString &id) {
        for (qsizetype i = 0; i < rows.size(); ++i) {
            if (rows.at(i).id == id)
                return int(i) + 1;
        }
        return 0;
    };
    m_tagBox->setCurrentIndex(row >= 0 ? indexOf(m_tags, m_choices.at(row).tagId) : 0);
    m_familyBox->setCurrentIndex(row >= 0 ? indexOf(m_families, m_choices.at(row).familyId) : 0);
}

// Redraws one row from m_choices and m_groupTexts, so a handler has to change those before calling
// it. An id that is not in the list is shown as an empty cell.
void StatementImportWindow::showChoiceInGrid(int row)
{
    const SmsImport::Choice &choice = m_choices.at(row);
    const auto titleOf = [](const QList<PictureListRow> &rows, const QString &id) {
        for (const PictureListRow &entry : rows) {
            if (entry.id == id)
                return entry.title;
        }
        return QString();
    };
    m_grid->showChoice(row, choice.title, m_groupTexts.at(row), titleOf(m_tags, choice.tagId),
                       titleOf(m_families, choice.familyId));
}

void StatementImportWindow::onTagChosen(int index)
{
    const int row = currentDraft();
    if (row < 0)
        return;
    // Index 0 clears the tag; index 3 takes m_tags entry 2.
    m_choices[row].tagId = index > 0 ? m_tags.value(index - 1).id : QString();
    showChoiceInGrid(row);
}

void StatementImportWindow::onFamilyChosen(int index)
{
    const int row = currentDraft();
    if (row < 0)
        return;
    // The same offset of one as for the tags.
    m_choices[row].familyId = index > 0 ? m_families.value(index - 1).id : QString();
    showChoiceInGrid(row);
}

// Keeps m_ticked in step with the grid, because onSave and the balance check read the list and not
// the cells.
void StatementImportWindow::onTickChanged(int row, bool ticked)
{
    if (row < 0 || row >= int(m_ticked.size()))
        return;
    m_ticked[row] = ticked;
    recheckBalances();
}

void StatementImportWindow::onTitleEdited(const QString &title)
{
    const int row = currentDraft();
    if (row < 0)
        return;
    m_choices[row].title = title;
    showChoiceInGrid(row);
}

void StatementImportWindow::onGroupChosen()
{
    const int row = currentDraft();
    if (row < 0)
        return;
    // From here on the group belongs to the draft and is saved with it, even if it is the one that
    // was suggested.
    m_choices[row].groupCode = m_groupChooser->groupCode();
    // Replaces the whole text, so the suggestion mark goes once the user has chosen.
    m_groupTexts[row] = m_groupChooser->groupPathText();
    showChoiceInGrid(row);
}

// Collects the ticked choices in grid order and hands them over in one call, together with the
// source they were read from.
void StatementImportWindow::onSave()
{
    QList<SmsImport::Choice> ticked;
    for (qsizetype i = 0; i < m_choices.size(); ++i)
        if (m_ticked.at(i))
            ticked << m_choices.at(i);
    if (ticked.isEmpty()) {
        MessageDlgRtl(NothingTickedMessage, MsgKind::Warning, MsgButton::Ok);
        return;
    }
    try {
        // If this throws, m_savedIds is not assigned and the window stays open with its drafts, so
        // the user can try again.
        m_savedIds = StatementImport::save(m_context.db, accountId(), ticked, m_batch.source);
    } catch (const std::exception &) {
        m_context.errorReporter.reportException(SaveFailureMessage, true);
        return;
    }
    // The list is not empty here. Taking its two ends as the range relies on the drafts being in
    // date order: ticked rows of the 3rd, 5th and 9th give the 3rd to the 9th.
    m_savedFrom = ticked.first().draft.date;
    m_savedTo = ticked.last().draft.date;
    accept();
}
