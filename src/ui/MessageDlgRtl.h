#pragma once

#include <QFlags>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QDialog;
class QWidget;

// The modal message box of the whole program: right to left, Persian title and button captions,
// buttons laid out from right to left. Every message, question and error goes through it.

// The kind of a box: its title and its standard icon.
enum class MsgKind
{
    Warning,      // "اخطار", exclamation icon
    Error,        // "خطا", stop icon
    Information,  // "پيام", information icon
    Confirmation, // "تائيديه", question icon
    Custom,       // the main window's caption, no icon
};

// The buttons of a box, laid out in this order from right to left.
enum class MsgButton
{
    Yes = 1 << 0,
    No = 1 << 1,
    Ok = 1 << 2,
    Cancel = 1 << 3,
    Abort = 1 << 4,
    Retry = 1 << 5,
    Ignore = 1 << 6,
    All = 1 << 7,
    NoToAll = 1 << 8,
    YesToAll = 1 << 9,
    Help = 1 << 10,
};
Q_DECLARE_FLAGS(MsgButtons, MsgButton)
Q_DECLARE_OPERATORS_FOR_FLAGS(MsgButtons)

// What a box answers for the button pressed; the close box answers Cancel. The values are the
// dialog's exec() results.
enum class MsgResult
{
    None = 0,
    Ok = 1,
    Cancel = 2,
    Abort = 3,
    Retry = 4,
    Ignore = 5,
    Yes = 6,
    No = 7,
    All = 8,
    NoToAll = 9,
    YesToAll = 10,
};

// Shows the box modally, centred on the screen, and returns the result of the button pressed.
// Enter presses OK, else Yes, else Retry, unless defaultButton names another of the box's buttons
// (No before a loss, so that only a deliberate choice confirms it); Esc presses Cancel, else No,
// else OK.
MsgResult MessageDlgRtl(const QString &text, MsgKind kind, MsgButtons buttons, int helpContext = 0,
                        std::optional<MsgButton> defaultButton = std::nullopt);

// Builds the box without showing it; the caller owns it and gets the result from exec(), a
// MsgResult's value. Its buttons are named after their kinds ("Yes", "No", "OK", "Cancel", ...),
// the message label is "Message" and the icon "Image".
QDialog *createMessageDlgRtl(const QString &text, MsgKind kind, MsgButtons buttons, int helpContext = 0,
                             QWidget *parent = nullptr,
                             std::optional<MsgButton> defaultButton = std::nullopt);

// The window whose caption is the title of the custom kind; the main window registers itself.
void setMessageDlgMainWindow(QWidget *mainWindow);

// What the Help button does with the box's help context; without a handler it does nothing.
// The Help button never closes the box.
void setMessageDlgHelpHandler(std::function<void(int helpContext)> handler);

// Test seam for every GUI test that meets a message box.
//   MessageDlgRtlSeam::reset();
//   MessageDlgRtlSeam::queueAnswer(MsgResult::Yes);  // the next MessageDlgRtl answers Yes at once
//   ... drive the window ...
//   QCOMPARE(MessageDlgRtlSeam::shownTexts(), QStringList{u"..."_s});
// While answers are queued, MessageDlgRtl shows nothing: it records the text and returns the
// next queued answer. With the queue empty it shows the real box again (drive it with a
// ModalWatchdog). shownTexts() lists the text of every MessageDlgRtl call since the last reset(),
// whether answered from the queue or shown. Recording starts with the first reset() or
// queueAnswer() of a test: the shipped program never calls them, so it keeps no texts.
// setScreenWidth() makes the box wrap as on a screen of that width (0: the real screen).
namespace MessageDlgRtlSeam {
void queueAnswer(MsgResult result);
QStringList shownTexts();
void reset();
void setScreenWidth(int pixels);
} // namespace MessageDlgRtlSeam
