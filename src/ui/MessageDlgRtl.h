#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QDialog;
class QWidget;

// The modal message box of the whole program: right to left, Persian title and button captions,
// buttons laid out from right to left. Every message, question and error goes through it.

// Kinds: the title and the standard icon of the box.
inline constexpr int mtWarning = 0;      // "اخطار", exclamation icon
inline constexpr int mtError = 1;        // "خطا", stop icon
inline constexpr int mtInformation = 2;  // "پيام", information icon
inline constexpr int mtConfirmation = 3; // "تائيديه", question icon
inline constexpr int mtCustom = 4;       // the main window's caption, no icon

// Buttons: a set of bits, laid out in bit order from right to left.
inline constexpr int mbYes = 1 << 0;
inline constexpr int mbNo = 1 << 1;
inline constexpr int mbOK = 1 << 2;
inline constexpr int mbCancel = 1 << 3;
inline constexpr int mbAbort = 1 << 4;
inline constexpr int mbRetry = 1 << 5;
inline constexpr int mbIgnore = 1 << 6;
inline constexpr int mbAll = 1 << 7;
inline constexpr int mbNoToAll = 1 << 8;
inline constexpr int mbYesToAll = 1 << 9;
inline constexpr int mbHelp = 1 << 10;
// The sets the windows use (mbOK alone is the set 4).
inline constexpr int mbYesNo = mbYes | mbNo;
inline constexpr int mbYesNoCancel = mbYes | mbNo | mbCancel;

// Results: what MessageDlgRtl returns for the button pressed. The close box returns mrCancel.
inline constexpr int mrNone = 0;
inline constexpr int mrOk = 1;
inline constexpr int mrCancel = 2;
inline constexpr int mrAbort = 3;
inline constexpr int mrRetry = 4;
inline constexpr int mrIgnore = 5;
inline constexpr int mrYes = 6;
inline constexpr int mrNo = 7;
inline constexpr int mrAll = 8;
inline constexpr int mrNoToAll = 9;
inline constexpr int mrYesToAll = 10;

// Shows the box modally, centred on the screen, and returns the result of the button pressed.
// Enter presses OK, else Yes, else Retry; Esc presses Cancel, else No, else OK. defaultButton
// (one button bit of the set) makes Enter press that button instead: a question that undoes
// something the user may not have read yet answers No to a stray Enter.
int MessageDlgRtl(const QString &text, int kind, int buttons, int helpContext = 0, int defaultButton = 0);

// Builds the box without showing it; the caller owns it and gets the result from exec().
// Its buttons are named after their bits ("Yes", "No", "OK", "Cancel", ...), the message label
// is "Message" and the icon "Image".
QDialog *createMessageDlgRtl(const QString &text, int kind, int buttons, int helpContext = 0,
                             QWidget *parent = nullptr, int defaultButton = 0);

// The window whose caption is the title of the custom kind; the main window registers itself.
void setMessageDlgMainWindow(QWidget *mainWindow);

// What the Help button does with the box's help context; without a handler it does nothing.
// The Help button never closes the box.
void setMessageDlgHelpHandler(std::function<void(int helpContext)> handler);

// Test seam for every GUI test that meets a message box.
//   MessageDlgRtlSeam::reset();
//   MessageDlgRtlSeam::queueAnswer(mrYes);     // the next MessageDlgRtl returns 6 at once
//   ... drive the window ...
//   QCOMPARE(MessageDlgRtlSeam::shownTexts(), QStringList{u"..."_s});
// While answers are queued, MessageDlgRtl shows nothing: it records the text and returns the
// next queued answer. With the queue empty it shows the real box again (drive it with a
// ModalWatchdog). shownTexts() lists the text of every MessageDlgRtl call since the last reset(),
// whether answered from the queue or shown. Recording starts with the first reset() or
// queueAnswer() of a test: the shipped program never calls them, so it keeps no texts.
// setScreenWidth() makes the box wrap as on a screen of that width (0: the real screen).
namespace MessageDlgRtlSeam {
void queueAnswer(int result);
QStringList shownTexts();
void reset();
void setScreenWidth(int pixels);
} // namespace MessageDlgRtlSeam
