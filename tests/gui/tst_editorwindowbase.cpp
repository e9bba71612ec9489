/*
 * Triggers the save action of an editor built on EditorWindowBase and checks what the user is left
 * with. SampleEditor supplies the overrides: its validation passes, and save() counts the call,
 * then returns, throws WriteRefused or throws DbError, as the test chose beforehand. Each test
 * starts with a new shell and editor. A test that expects a message box queues its answer before
 * the trigger, then compares the shown texts, the saved() flag and whether the window is still
 * open.
 */
#include "ModalWatchdog.h"
#include "TestShell.h"
#include "core/WriteRefused.h"
#include "db/DbError.h"
#include "ui/EditorWindowBase.h"
#include "ui/MessageDlgRtl.h"

#include <QAction>
#include <QBoxLayout>
#include <QLineEdit>
#include <QTest>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// An editor whose save does what the test asks: succeed, be refused by the engine, or fail.
class SampleEditor : public EditorWindowBase
{
public:
    explicit SampleEditor(AppContext &context) : EditorWindowBase(context, nullptr)
    {
        m_first = new QLineEdit(this);
        m_second = new QLineEdit(this);
        bodyLayout()->addWidget(m_first);
        bodyLayout()->addWidget(m_second);
        // The refusal thrown by save() carries this same name, which is how the base finds the box
        // to put the focus in. The first box stays unregistered.
        registerField(u"Second"_s, m_second);
    }

    // Left empty, it lets the save go ahead without a question.
    QString confirmation;
    enum class Outcome
    {
        Saves,
        Refused,
        Fails
    } outcome = Outcome::Saves;
    int saves = 0;

    QLineEdit *second() const { return m_second; }
    using EditorWindowBase::setSaveFailureReport;

protected:
    ValidationResult validateInput() override { return ValidationResult::success(); }
    void save() override
    {
        // Counted before the outcome is looked at, so a refused or failed save counts as a call
        // too.
        ++saves;
        if (outcome == Outcome::Refused)
            throw WriteRefused(ValidationResult::failure(u"Second"_s, u"تاریخ معتبر نیست"_s));
        if (outcome == Outcome::Fails)
            throw DbError(u"disk I/O error"_s);
    }
    QString saveFailureMessage() const override { return u"خطا در ذخیره"_s; }
    QString saveConfirmation() const override { return confirmation; }

private:
    QLineEdit *m_first;
    QLineEdit *m_second;
};

} // namespace

// The editor base's save sequence: the optional question before saving, an engine refusal shown
// as a failed check, and the two ways a failed save is reported.
class tst_EditorWindowBase : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpApplicationLook(10); }
    void init();
    void cleanup();

    void confirmationBeforeSave_data();
    void confirmationBeforeSave();
    void refusalIsShownLikeAFailedCheck();
    void failureReport_data();
    void failureReport();

private:
    std::unique_ptr<TestShell> m_shell;
    // Built on the shell's context, so it is declared after the shell and destroyed before it.
    std::unique_ptr<SampleEditor> m_editor;
};

void tst_EditorWindowBase::init()
{
    m_shell = std::make_unique<TestShell>();
    // The tests compare the full list of shown texts, so nothing may be left over from the test
    // before.
    MessageDlgRtlSeam::reset();
    m_editor = std::make_unique<SampleEditor>(m_shell->context);
}

void tst_EditorWindowBase::cleanup()
{
    m_editor.reset();
    MessageDlgRtlSeam::reset();
    m_shell.reset();
}

void tst_EditorWindowBase::confirmationBeforeSave_data()
{
    QTest::addColumn<QString>("question");
    QTest::addColumn<MsgResult>("answer");
    QTest::addColumn<bool>("saved");

    // The answer in this row is a filler: with no question the test queues nothing.
    QTest::newRow("no question") << QString() << MsgResult::None << true;
    QTest::newRow("yes") << u"ثبت شود؟"_s << MsgResult::Yes << true;
    QTest::newRow("no") << u"ثبت شود؟"_s << MsgResult::No << false;
}

void tst_EditorWindowBase::confirmationBeforeSave()
{
    QFETCH(QString, question);
    QFETCH(MsgResult, answer);
    QFETCH(bool, saved);

    m_editor->confirmation = question;
    m_editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_editor.get()));
    // The box comes up inside trigger(), so its answer has to be waiting by then.
    if (!question.isEmpty())
        MessageDlgRtlSeam::queueAnswer(answer);
    m_editor->actionSave()->trigger();
    QCOMPARE(MessageDlgRtlSeam::shownTexts(), question.isEmpty() ? QStringList{} : QStringList{question});
    QCOMPARE(m_editor->saves, saved ? 1 : 0);
    QCOMPARE(m_editor->saved(), saved);
    // A successful save closes the editor, while answering No keeps it open with save() not
    // called.
    QCOMPARE(m_editor->isVisible(), !saved);
}

void tst_EditorWindowBase::refusalIsShownLikeAFailedCheck()
{
    m_editor->outcome = SampleEditor::Outcome::Refused;
    // A widget has the focus only in the active window, so being visible is not enough for the
    // focus check below.
    QVERIFY(showActive(m_editor.get()));
    MessageDlgRtlSeam::queueAnswer(MsgResult::Ok);
    m_editor->actionSave()->trigger();
    QCOMPARE(MessageDlgRtlSeam::shownTexts(), QStringList{u"تاریخ معتبر نیست"_s});
    QTRY_VERIFY(m_editor->second()->hasFocus());
    QVERIFY(!m_editor->saved());
    QVERIFY(m_editor->isVisible());
    // A refusal is the user's input, not a fault: nothing is logged.
    QVERIFY(!QFile::exists(ErrorReporter::logFilePath()));
}

void tst_EditorWindowBase::failureReport_data()
{
    QTest::addColumn<bool>("withEngineMessage");
    QTest::addColumn<QString>("shown");

    QTest::newRow("editor message") << false << u"خطا در ذخیره"_s;
    // The text of the DbError follows the editor's own message on a second line.
    QTest::newRow("with the engine's") << true << u"خطا در ذخیره\ndisk I/O error"_s;
}

void tst_EditorWindowBase::failureReport()
{
    QFETCH(bool, withEngineMessage);
    QFETCH(QString, shown);

    m_editor->outcome = SampleEditor::Outcome::Fails;
    if (withEngineMessage)
        m_editor->setSaveFailureReport(EditorWindowBase::SaveFailureReport::WithEngineMessage);
    m_editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_editor.get()));
    MessageDlgRtlSeam::queueAnswer(MsgResult::Ok);
    m_editor->actionSave()->trigger();
    QCOMPARE(MessageDlgRtlSeam::shownTexts(), QStringList{shown});
    QVERIFY(!m_editor->saved());
    QVERIFY(m_editor->isVisible());
    // Unlike a refusal, a failed save is logged, whichever of the two messages the user saw.
    QVERIFY(QFile::exists(ErrorReporter::logFilePath()));
}

QTEST_MAIN(tst_EditorWindowBase)
#include "tst_editorwindowbase.moc"
