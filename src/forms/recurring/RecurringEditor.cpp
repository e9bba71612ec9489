/*
 * Lets the user set up one repeating transaction and carries it between a RecurringRule and the
 * boxes on screen. The constructor builds the boxes and then connects them; prepareToShow() picks
 * the rule to start from, and showRule() spreads it over the boxes. From then on a change of
 * schedule, type or group runs updateControls(), which opens or closes dependent boxes and
 * refreshes the date preview. readRule() is the way back, shared by the preview, the checks and
 * the save. The tag and family lists are kept beside their combo boxes and must stay in the same
 * order, because rows are matched by position.
 */
#include "forms/recurring/RecurringEditor.h"

#include "calendar/Clock.h"
#include "calendar/SolarHijriCalendar.h"
#include "core/recurring/RecurringDates.h"
#include "core/recurring/RecurringStore.h"
#include "core/reference/Accounts.h"
#include "core/reference/Family.h"
#include "core/reference/Tags.h"
#include "core/transactions/Judgement.h"
#include "core/transactions/TransactionValidation.h"
#include "core/units/UnitStore.h"
#include "ui/AccountChooser.h"
#include "ui/AppContext.h"
#include "ui/EnterMovesFocus.h"
#include "ui/EntryEdit.h"
#include "ui/FormParts.h"
#include "ui/GroupChooser.h"
#include "ui/ReferencePictures.h"
#include "ui/SolarDateEdit.h"
#include "ui/SpinBoxDigits.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>

#include <stdexcept>

namespace {

// Fills row 0 of the tag and family boxes, so a row in those boxes is always one more than the
// index in m_tags or m_families.
const QString NoneItem = QStringLiteral("<انتخاب نشده است>");

// The judgement choices in the order of the box.
const QList<Judgement> JudgementChoices = {Judgement::Unjudged, Judgement::Necessary, Judgement::Extra};

// Not a date: the text as typed, which the checks refuse in the date's turn.
QString dateText(SolarDateEdit *edit)
{
    // Asking for text() can complete a short year and write it back into the box, so this is for
    // checks and saves and not for use while the user is typing.
    return edit->text().value_or(edit->edit()->text());
}

// An empty item list is allowed: the tag and family boxes are made that way and get their rows in
// prepareToShow().
QComboBox *choiceBox(const QString &name, const QStringList &items, QWidget *parent)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(name);
    box->addItems(items);
    EnterMovesFocus::install(box);
    return box;
}

// The range has to be set before the value: a spin box clamps a new value to the range it has at
// that moment, which is 0 to 99 until changed.
QSpinBox *numberBox(const QString &name, int minimum, int maximum, int value, QWidget *parent)
{
    auto *box = new QSpinBox(parent);
    box->setObjectName(name);
    useChosenDigits(box);
    box->setRange(minimum, maximum);
    box->setValue(value);
    EnterMovesFocus::install(box);
    return box;
}

} // namespace

RecurringEditor::RecurringEditor(AppContext &context, QWidget *parent) : EditorWindowBase(context, parent)
{
    setObjectName(QStringLiteral("frmRecurringEdit"));
    setWindowTitle(Caption);
    setSaveFailureReport(SaveFailureReport::WithEngineMessage);
    auto *columns = new QHBoxLayout;
    bodyLayout()->addLayout(columns);
    auto *left = new QVBoxLayout;
    columns->addLayout(left, 1);
    m_preview = new QListWidget(this);
    buildTransactionBox();
    buildScheduleBox();
    auto *previewBox = new QGroupBox(QStringLiteral("  ده نوبت بعدی  "), this);
    m_preview->setObjectName(QStringLiteral("lstPreview"));
    m_preview->setFocusPolicy(Qt::NoFocus);
    m_preview->setMinimumWidth(110);
    (new QVBoxLayout(previewBox))->addWidget(m_preview);
    columns->addWidget(previewBox);
    // The two builders leave their group boxes as children of this window, and they are found here
    // by object name. The names must match those given in buildTransactionBox() and
    // buildScheduleBox().
    left->addWidget(findChild<QGroupBox *>(QStringLiteral("grpTransaction")));
    left->addWidget(findChild<QGroupBox *>(QStringLiteral("grpSchedule")));

    // Ties the field names a failed check can report to the box concerned. The transaction's date
    // and the schedule's start share one box, because readRule() uses the start as the
    // transaction's date too.
    registerField(TransactionValidation::PayerField, m_payerBox->chooseButton());
    registerField(TransactionValidation::ReceiverField, m_receiverBox->chooseButton());
    registerField(TransactionValidation::DateField, m_startEdit->edit());
    registerField(TransactionValidation::AmountField, m_amountEdit);
    registerField(TransactionValidation::TitleField, m_titleEdit);
    registerField(RecurringDates::StartField, m_startEdit->edit());
    registerField(RecurringDates::EveryField, m_everyBox);
    registerField(RecurringDates::DayField, m_dayBox);
    registerField(RecurringDates::UntilField, m_untilEdit->edit());
    registerField(RecurringDates::CountField, m_countBox);
    registerField(RecurringStore::DaysAheadField, m_daysAheadBox);

    // Connected last, when the boxes exist: updateControls() reads nearly the whole form through
    // readRule(), so a signal sent during building would reach pointers not yet set. The amount,
    // title, tag and family are not connected, since neither the preview nor the open boxes depend
    // on them.
    const auto changed = [this] { updateControls(); };
    connect(m_typeBox, &QComboBox::currentIndexChanged, this, changed);
    connect(m_payerBox, &AccountChooser::choiceChanged, this, &RecurringEditor::onSidesChanged);
    connect(m_receiverBox, &AccountChooser::choiceChanged, this, &RecurringEditor::onSidesChanged);
    connect(m_unitBox, &QComboBox::currentIndexChanged, this, changed);
    connect(m_monthDayBox, &QComboBox::currentIndexChanged, this, changed);
    connect(m_fridayBox, &QComboBox::currentIndexChanged, this, changed);
    connect(m_everyBox, &QSpinBox::valueChanged, this, changed);
    connect(m_dayBox, &QSpinBox::valueChanged, this, changed);
    connect(m_countBox, &QSpinBox::valueChanged, this, changed);
    connect(m_untilCheck, &QCheckBox::toggled, this, changed);
    connect(m_startEdit, &SolarDateEdit::changed, this, changed);
    connect(m_untilEdit, &SolarDateEdit::changed, this, changed);
    connect(m_groupBox, &GroupChooser::choiceChanged, this, changed);
}

void RecurringEditor::buildTransactionBox()
{
    auto *box = new QGroupBox(QStringLiteral("  تراکنشی که نوشته می‌شود  "), this);
    box->setObjectName(QStringLiteral("grpTransaction"));
    // The row number is cast straight to TransactionType in readRule() and back in showRule(), so
    // these captions must keep the order of that enum.
    m_typeBox =
        choiceBox(QStringLiteral("cbType"),
                  {QStringLiteral("پرداخت"), QStringLiteral("دریافت"), QStringLiteral("انتقال")}, box);
    m_payerBox =
        new AccountChooser(m_context, QStringLiteral("btnAccounts"), QStringLiteral("btnAccountsClear"), box);
    m_receiverBox = new AccountChooser(m_context, QStringLiteral("btnToAccount"),
                                       QStringLiteral("btnToAccountClear"), box);
    m_amountEdit = new EntryEdit(box);
    FormParts::setUpAmountBox(m_amountEdit, QStringLiteral("edtTransAmount"));
    m_titleEdit = new EntryEdit(box);
    m_titleEdit->setObjectName(QStringLiteral("edtTransTitle"));
    m_titleEdit->setMaxLength(TransactionTitleMaxLength);
    m_titleEdit->setMinimumWidth(260);
    m_groupBox =
        new GroupChooser(m_context, QStringLiteral("btnGroups"), QStringLiteral("btnGroupsClear"), box);
    m_tagBox = choiceBox(QStringLiteral("cbTag"), {}, box);
    m_familyBox = choiceBox(QStringLiteral("cbFamily"), {}, box);
    // These captions run parallel to JudgementChoices, which translates the row; change the order
    // in both or in neither.
    m_judgementBox =
        choiceBox(QStringLiteral("cbKharjType"),
                  {QStringLiteral("نا مشخص"), QStringLiteral("خرج صحیح"), QStringLiteral("خرج اضافی")}, box);
    auto *form = new QFormLayout(box);
    form->addRow(QStringLiteral("نوع:"), m_typeBox);
    form->addRow(QStringLiteral("پرداخت‌کننده:"), m_payerBox);
    form->addRow(QStringLiteral("دریافت‌کننده:"), m_receiverBox);
    form->addRow(QStringLiteral("مبلغ:"), FormParts::withAmountUnit(m_amountEdit, box));
    form->addRow(QStringLiteral("شرح:"), m_titleEdit);
    form->addRow(QStringLiteral("گروه:"), m_groupBox);
    form->addRow(QStringLiteral("برچسب:"), m_tagBox);
    form->addRow(QStringLiteral("عضو خانواده:"), m_familyBox);
    form->addRow(QStringLiteral("نوع خرج:"), m_judgementBox);
}

void RecurringEditor::buildScheduleBox()
{
    auto *box = new QGroupBox(QStringLiteral("  زمان‌بندی  "), this);
    box->setObjectName(QStringLiteral("grpSchedule"));
    m_startEdit = new SolarDateEdit(box);
    m_startEdit->setObjectName(QStringLiteral("edtStartDate"));
    m_everyBox = numberBox(QStringLiteral("seEvery"), 1, RecurringDates::EveryMax, 1, box);
    // Here too the row is the enum value, cast to RecurringUnit without a table. The month-day and
    // Friday boxes below work the same way with their own enums.
    m_unitBox = choiceBox(
        QStringLiteral("cbUnit"),
        {QStringLiteral("روز"), QStringLiteral("هفته"), QStringLiteral("ماه"), QStringLiteral("سال")}, box);
    m_unitBox->setCurrentIndex(static_cast<int>(RecurringUnit::Months));
    m_monthDayBox = choiceBox(QStringLiteral("cbMonthDay"),
                              {QStringLiteral("همان روزِ تاریخ شروع"), QStringLiteral("روز معین ماه"),
                               QStringLiteral("آخرین روز ماه")},
                              box);
    // 31 is the longest a Solar Hijri month gets: the first six months have 31 days, the next five
    // 30, and the last 29 or 30.
    m_dayBox = numberBox(QStringLiteral("seDay"), 1, 31, 1, box);
    m_fridayBox = choiceBox(QStringLiteral("cbFriday"),
                            {QStringLiteral("همان جمعه"), QStringLiteral("روز پیش از آن (پنجشنبه)"),
                             QStringLiteral("روز پس از آن (شنبه)")},
                            box);
    m_untilCheck = new QCheckBox(QStringLiteral("تا تاریخ:"), box);
    m_untilCheck->setObjectName(QStringLiteral("chbUntil"));
    EnterMovesFocus::install(m_untilCheck);
    m_untilEdit = new SolarDateEdit(box);
    m_untilEdit->setObjectName(QStringLiteral("edtEndDate"));
    m_countBox = numberBox(QStringLiteral("seCount"), 0, RecurringDates::CountMax, 0, box);
    // Qt shows this text in place of the minimum, so the minimum must stay 0, the count that
    // stands for a rule without a limit on its times.
    m_countBox->setSpecialValueText(QStringLiteral("بی‌شمار"));
    m_automaticBox = new QCheckBox(QStringLiteral("در سررسید بدون پرسش ثبت شود"), box);
    m_automaticBox->setObjectName(QStringLiteral("chbAutomatic"));
    EnterMovesFocus::install(m_automaticBox);
    m_daysAheadBox = numberBox(QStringLiteral("seDaysAhead"), 0, RecurringRule::DaysAheadMax,
                               RecurringRule::DefaultDaysAhead, box);

    auto *every = new QHBoxLayout;
    every->addWidget(m_everyBox);
    every->addWidget(m_unitBox, 1);
    auto *day = new QHBoxLayout;
    day->addWidget(m_monthDayBox, 1);
    day->addWidget(m_dayBox);
    auto *until = new QHBoxLayout;
    until->addWidget(m_untilCheck);
    until->addWidget(m_untilEdit);
    until->addStretch();
    auto *ahead = new QHBoxLayout;
    ahead->addWidget(m_daysAheadBox);
    ahead->addWidget(new QLabel(QStringLiteral("روز پیش از سررسید"), box));
    ahead->addStretch();
    auto *form = new QFormLayout(box);
    form->addRow(QStringLiteral("از تاریخ:"), m_startEdit);
    form->addRow(QStringLiteral("هر:"), every);
    form->addRow(QStringLiteral("روز ماه:"), day);
    form->addRow(QStringLiteral("اگر جمعه بود:"), m_fridayBox);
    form->addRow(QStringLiteral("پایان:"), until);
    form->addRow(QStringLiteral("تعداد دفعات:"), m_countBox);
    form->addRow(m_automaticBox);
    form->addRow(QStringLiteral("یادآوری:"), ahead);
}

// Adding the first item to an emptied combo box makes it current, so the box comes out of this
// with "none" selected. showRule() relies on that when a rule has no tag or family member.
void RecurringEditor::fillPictureList(QComboBox *combo, const QList<PictureListRow> &rows)
{
    combo->clear();
    combo->addItem(NoneItem);
    for (const PictureListRow &row : rows)
        combo->addItem(row.title);
}

// The lists are read afresh and put in the boxes before showRule() runs, because it finds the
// rule's tag and family member by searching m_tags and m_families. An edited rule takes precedence
// over a template; with neither, a default rule starting today is shown.
void RecurringEditor::prepareToShow()
{
    EditorWindowBase::prepareToShow();
    m_tags = Tags::table().list(m_context.db, ListOrder::ByName);
    fillPictureList(m_tagBox, m_tags);
    // The icons are shifted by one for the "none" row: the tag at index 0 gets its picture on row
    // 1.
    for (int i = 0; i < m_tags.size(); ++i)
        m_tagBox->setItemIcon(i + 1, ReferencePictures::tagPicture(m_tags.at(i).picture));
    m_families = Family::table().list(m_context.db, ListOrder::ByName);
    fillPictureList(m_familyBox, m_families);
    for (int i = 0; i < m_families.size(); ++i)
        m_familyBox->setItemIcon(i + 1, ReferencePictures::familyPicture(m_families.at(i).picture));
    setModeCaption(Caption, QStringLiteral(" [ جدید ]"), QStringLiteral(" [ ویرایش ]"));
    RecurringRule rule;
    rule.schedule.start = dateToSolarHijriText(Clock::today());
    if (isEditMode()) {
        if (const std::optional<RecurringRule> stored = RecurringStore::load(m_context.db, m_ruleId))
            rule = *stored;
    } else if (m_template) {
        rule.transaction = *m_template;
        // The transaction itself is the first time: the rule starts a month after it.
        RecurringSchedule monthly;
        // With the transaction's own date as start, that date would be the first one found.
        // Searching from the next day steps over it, so a transaction of the 10th gives a rule
        // starting on the 10th of the following month. Just the resulting start is taken over; the
        // rest of the schedule stays at its defaults.
        monthly.start = m_template->date;
        rule.schedule.start = RecurringDates::firstOnOrAfter(monthly, nextDayText(m_template->date));
    }
    showRule(rule);
    m_typeBox->setFocus();
}

void RecurringEditor::onSidesChanged()
{
    // With neither side chosen there is no account to take a unit from, and the amount box is
    // given none.
    const QString id =
        m_payerBox->accountId().isEmpty() ? m_receiverBox->accountId() : m_payerBox->accountId();
    m_amountEdit->setUnit(id.isEmpty() ? std::nullopt
                                       : std::optional<Unit>(UnitStore::ofAccount(m_context.db, id)));
}

// The counterpart of readRule(): a field added to one needs its place in the other, or it is lost
// when a rule is opened and saved.
void RecurringEditor::showRule(const RecurringRule &rule)
{
    const TransactionInput &t = rule.transaction;
    m_typeBox->setCurrentIndex(static_cast<int>(t.type));
    const auto account = [this](AccountChooser *box, const QString &id) {
        box->setAccount(id, id.isEmpty() ? QString() : Accounts::account(m_context.db, id).name);
    };
    account(m_payerBox, t.payerId);
    account(m_receiverBox, t.receiverId);
    // Called directly so that the unit is in place before the amount below is put in.
    onSidesChanged();
    // No amount is shown as an empty box rather than a zero, and readRule() turns the empty box
    // back into 0.
    if (t.amount > 0)
        m_amountEdit->setAmount(t.amount);
    else
        m_amountEdit->clear();
    m_titleEdit->setText(t.title);
    m_groupBox->setGroup(t.groupCode);
    // An id at index 2 selects row 3. An empty or unknown id matches nothing and leaves the box on
    // "none", where fillPictureList() put it.
    const auto select = [](QComboBox *combo, const QList<PictureListRow> &rows, const QString &id) {
        for (int row = 0; row < rows.size(); ++row) {
            if (rows.at(row).id == id)
                combo->setCurrentIndex(row + 1);
        }
    };
    select(m_tagBox, m_tags, t.tagId);
    select(m_familyBox, m_families, t.familyId);
    // indexOf() gives -1 for a judgement not in the list; the maximum with 0 turns that into the
    // first row, unjudged.
    m_judgementBox->setCurrentIndex(std::max(0, int(JudgementChoices.indexOf(t.judgement))));

    const RecurringSchedule &s = rule.schedule;
    m_startEdit->setText(s.start);
    m_everyBox->setValue(s.every);
    m_unitBox->setCurrentIndex(static_cast<int>(s.unit));
    m_monthDayBox->setCurrentIndex(static_cast<int>(s.monthDay));
    // For the other choices readRule() stores day 0, which lies below the box's minimum of 1 and
    // would be clamped to 1, so the box is left alone.
    if (s.monthDay == RecurringMonthDay::FixedDay)
        m_dayBox->setValue(s.day);
    m_fridayBox->setCurrentIndex(static_cast<int>(s.friday));
    // An empty end date means the rule has none; the tick is what carries this on screen.
    m_untilCheck->setChecked(!s.until.isEmpty());
    m_untilEdit->setText(s.until);
    m_countBox->setValue(s.count);
    m_automaticBox->setChecked(rule.automatic);
    m_daysAheadBox->setValue(rule.daysAhead);
    // Qt sends no change signal when a box is set to the value it already has, so the controls and
    // the preview are brought up to date explicitly.
    updateControls();
}

// The reading decides whether dates may be altered on the way: the preview takes the raw text,
// while the checks and the save take the completed date. Everything else is read alike, so the
// preview follows the same schedule that is saved.
RecurringRule RecurringEditor::readRule(DateReading reading)
{
    const auto date = [reading](SolarDateEdit *edit) {
        return reading == DateReading::Completed ? dateText(edit) : edit->edit()->text();
    };
    RecurringRule rule;
    TransactionInput &t = rule.transaction;
    t.type = static_cast<TransactionType>(m_typeBox->currentIndex());
    t.payerId = m_payerBox->accountId();
    t.receiverId = m_receiverBox->accountId();
    t.amount = FormParts::amountOf(m_amountEdit).value_or(0);
    t.title = m_titleEdit->text();
    // A transfer has no group. The closed box may still hold one chosen before the type was
    // changed, so it is dropped here.
    t.groupCode = t.type == TransactionType::Transfer ? QString() : m_groupBox->groupCode();
    const int tag = m_tagBox->currentIndex();
    // Row 3 is the tag at index 2; row 0, or no row at all (-1), means no tag.
    t.tagId = tag > 0 ? m_tags.value(tag - 1).id : QString();
    const int family = m_familyBox->currentIndex();
    t.familyId = family > 0 ? m_families.value(family - 1).id : QString();
    t.judgement = JudgementChoices.value(m_judgementBox->currentIndex(), Judgement::Unjudged);

    RecurringSchedule &s = rule.schedule;
    s.start = date(m_startEdit);
    // The rule's transaction has no date box of its own; the start stands in, which gives the
    // transaction checks a date to look at.
    t.date = s.start;
    s.every = m_everyBox->value();
    s.unit = static_cast<RecurringUnit>(m_unitBox->currentIndex());
    const bool monthly = s.unit == RecurringUnit::Months || s.unit == RecurringUnit::Years;
    // For days and weeks the day of the month has no meaning, so whatever the closed box still
    // shows is replaced. With "last day" left selected and the unit set to weeks, this gives
    // StartDay, and the line below gives day 0.
    s.monthDay =
        monthly ? static_cast<RecurringMonthDay>(m_monthDayBox->currentIndex()) : RecurringMonthDay::StartDay;
    s.day = s.monthDay == RecurringMonthDay::FixedDay ? m_dayBox->value() : 0;
    s.friday = static_cast<RecurringFriday>(m_fridayBox->currentIndex());
    s.until = m_untilCheck->isChecked() ? date(m_untilEdit) : QString();
    s.count = m_countBox->value();
    rule.automatic = m_automaticBox->isChecked();
    rule.daysAhead = m_daysAheadBox->value();
    return rule;
}

// Only the choices that mean something for what is chosen are open.
void RecurringEditor::updateControls()
{
    // Closing a box does not clear it: going from months to weeks and back finds the earlier
    // month-day choice again. readRule() is what leaves out the values of the closed group,
    // month-day, day and end-date boxes.
    const auto type = static_cast<TransactionType>(m_typeBox->currentIndex());
    m_groupBox->setEnabled(type != TransactionType::Transfer);
    m_judgementBox->setEnabled(canBeJudged(type, m_groupBox->groupCode()));
    const auto unit = static_cast<RecurringUnit>(m_unitBox->currentIndex());
    const bool monthly = unit == RecurringUnit::Months || unit == RecurringUnit::Years;
    m_monthDayBox->setEnabled(monthly);
    // Both conditions are needed, because the fixed-day choice stays selected in the closed
    // month-day box when the unit is days or weeks.
    m_dayBox->setEnabled(monthly &&
                         m_monthDayBox->currentIndex() == static_cast<int>(RecurringMonthDay::FixedDay));
    m_untilEdit->setEnabled(m_untilCheck->isChecked());
    updatePreview();
}

void RecurringEditor::updatePreview()
{
    // The boxes as typed so far: completing a date while it is being typed would rewrite it.
    const RecurringRule rule = readRule(DateReading::AsTyped);
    m_preview->clear();
    // The dates are asked for from the rule's own start, not from today, so editing an older rule
    // previews it from its beginning.
    m_preview->addItems(RecurringDates::next(rule.schedule, rule.schedule.start, PreviewCount));
}

// Reads the rows of the list instead of working the dates out again, so the answer is what the
// last updatePreview() left there.
QStringList RecurringEditor::previewDates() const
{
    QStringList dates;
    for (int row = 0; row < m_preview->count(); ++row)
        dates << m_preview->item(row)->text();
    return dates;
}

// Reading the completed dates may change the text in the date boxes, so the user sees the full
// date that is being checked.
ValidationResult RecurringEditor::validateInput()
{
    return RecurringStore::validate(m_context.db, readRule(DateReading::Completed));
}

// Reads the boxes again rather than keeping the rule from validateInput(). For a new rule the key
// returned by the insert is kept, since RecurringWindow passes ruleId() on once the editor closes.
void RecurringEditor::save()
{
    const RecurringRule rule = readRule(DateReading::Completed);
    if (isEditMode())
        RecurringStore::update(m_context.db, m_ruleId, rule);
    else
        m_ruleId = RecurringStore::insert(m_context.db, rule);
}

QString RecurringEditor::saveFailureMessage() const
{
    return QStringLiteral("خطا در ذخیره تراکنش تکراری!");
}
