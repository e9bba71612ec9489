#include "ui/MessageDlgRtl.h"

#include "ui/MessageDlgRtlDialog.h"

#include <QApplication>
#include <QHash>
#include <QLabel>
#include <QList>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

struct ButtonSpec
{
    MsgButton button;
    QString name;
    QString caption;
    MsgResult result;
};

// In layout order: the first is placed at the right.
const QList<ButtonSpec> &buttonSpecs()
{
    static const QList<ButtonSpec> entries = {
        {MsgButton::Yes, u"Yes"_s, u"بله"_s, MsgResult::Yes},
        {MsgButton::No, u"No"_s, u"خیر"_s, MsgResult::No},
        {MsgButton::Ok, u"OK"_s, u"تایید"_s, MsgResult::Ok},
        {MsgButton::Cancel, u"Cancel"_s, u"انصراف"_s, MsgResult::Cancel},
        {MsgButton::Abort, u"Abort"_s, u"لغو"_s, MsgResult::Abort},
        {MsgButton::Retry, u"Retry"_s, u"تکرار"_s, MsgResult::Retry},
        {MsgButton::Ignore, u"Ignore"_s, u"چشم پوشی"_s, MsgResult::Ignore},
        {MsgButton::All, u"All"_s, u"همه"_s, MsgResult::All},
        {MsgButton::NoToAll, u"NoToAll"_s, u"خیر به همه"_s, MsgResult::NoToAll},
        {MsgButton::YesToAll, u"YesToAll"_s, u"بله به همه"_s, MsgResult::YesToAll},
        {MsgButton::Help, u"Help"_s, u"راهنما"_s, MsgResult::None},
    };
    return entries;
}

QPointer<QWidget> &mainWindow()
{
    static QPointer<QWidget> window;
    return window;
}

std::function<void(int)> &helpHandler()
{
    static std::function<void(int)> handler;
    return handler;
}

QList<MsgResult> &queuedAnswers()
{
    static QList<MsgResult> answers;
    return answers;
}

QStringList &recordedTexts()
{
    static QStringList texts;
    return texts;
}

QString titleOf(MsgKind kind)
{
    switch (kind) {
    case MsgKind::Warning:
        return u"اخطار"_s;
    case MsgKind::Error:
        return u"خطا"_s;
    case MsgKind::Information:
        return u"پیام"_s;
    case MsgKind::Confirmation:
        return u"تائیدیه"_s;
    case MsgKind::Custom:
        break;
    }
    return mainWindow() ? mainWindow()->windowTitle() : QString();
}

bool iconOf(MsgKind kind, QStyle::StandardPixmap &icon)
{
    switch (kind) {
    case MsgKind::Warning:
        icon = QStyle::SP_MessageBoxWarning;
        return true;
    case MsgKind::Error:
        icon = QStyle::SP_MessageBoxCritical;
        return true;
    case MsgKind::Information:
        icon = QStyle::SP_MessageBoxInformation;
        return true;
    case MsgKind::Confirmation:
        icon = QStyle::SP_MessageBoxQuestion;
        return true;
    case MsgKind::Custom:
        break;
    }
    return false;
}

// There is no Tahoma on this platform; Noto Sans Arabic draws Persian best at dialog sizes.
constexpr int MessageFontPointSize = 10;

QFont messageFont()
{
    QFont font(u"Noto Sans Arabic"_s);
    font.setPointSize(MessageFontPointSize);
    return font;
}

// The box is laid out in dialog units: a quarter of the average character width across and an
// eighth of the character height down, so that it scales with its font.
constexpr int DialogUnitsPerCharWidth = 4;
constexpr int DialogUnitsPerCharHeight = 8;
constexpr int MarginUnits = 8;
constexpr int SpacingUnits = 10;
constexpr int ButtonHeightUnits = 14;
constexpr int ButtonSpacingUnits = 4;
constexpr int ButtonWidthUnits = 50;
// Room on either side of a button's caption.
constexpr int ButtonCaptionPadding = 8;
constexpr int IconSize = 32;
// Where no screen is known (the box is built before any window exists).
const QRect FallbackScreen(0, 0, 800, 600);

int mulDiv(int value, int numerator, int denominator)
{
    return qRound(double(value) * numerator / denominator);
}

// Caption widths depend only on the caption and the fixed font, so they are measured once.
int captionWidth(const ButtonSpec &entry, const QFontMetrics &metrics)
{
    static QHash<MsgButton, int> widths;
    auto it = widths.constFind(entry.button);
    if (it == widths.constEnd())
        it = widths.insert(entry.button, metrics.horizontalAdvance(entry.caption));
    return it.value();
}

// The width of the screen a test asks for; 0 means the real screen.
int &screenWidthForTests()
{
    static int width = 0;
    return width;
}

bool &seamActive()
{
    static bool active = false;
    return active;
}

// The box's measures in pixels for its font.
struct BoxMetrics
{
    int horzMargin;
    int vertMargin;
    int horzSpacing;
    int vertSpacing;
    int buttonHeight;
    int buttonSpacing;
    int buttonWidth;
};

BoxMetrics boxMetrics(const QFontMetrics &metrics)
{
    const QString letters = u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"_s;
    const int charWidth = metrics.horizontalAdvance(letters) / int(letters.size());
    const int charHeight = metrics.height();
    return {mulDiv(MarginUnits, charWidth, DialogUnitsPerCharWidth),
            mulDiv(MarginUnits, charHeight, DialogUnitsPerCharHeight),
            mulDiv(SpacingUnits, charWidth, DialogUnitsPerCharWidth),
            mulDiv(SpacingUnits, charHeight, DialogUnitsPerCharHeight),
            mulDiv(ButtonHeightUnits, charHeight, DialogUnitsPerCharHeight),
            mulDiv(ButtonSpacingUnits, charWidth, DialogUnitsPerCharWidth),
            mulDiv(ButtonWidthUnits, charWidth, DialogUnitsPerCharWidth)};
}

// The buttons asked for, in layout order; every button is as wide as the widest caption needs.
QList<const ButtonSpec *> chooseButtons(MsgButtons buttons, const QFontMetrics &metrics, int &buttonWidth)
{
    QList<const ButtonSpec *> chosen;
    for (const ButtonSpec &entry : buttonSpecs()) {
        if (buttons.testFlag(entry.button)) {
            chosen.append(&entry);
            buttonWidth = std::max(buttonWidth, captionWidth(entry, metrics) + ButtonCaptionPadding);
        }
    }
    return chosen;
}

QRect screenGeometry(const QWidget *parent)
{
    QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    QRect rect = screen ? screen->geometry() : FallbackScreen;
    if (screenWidthForTests() > 0)
        rect.setWidth(screenWidthForTests());
    return rect;
}

// Messages written for the earlier program end their lines with CR LF. Qt draws a CR as a space,
// and a space at the end of a right-to-left line pushes the line beyond the label's right edge,
// cutting off its first letter: every line end becomes a plain LF.
QString withPlainLineEnds(QString text)
{
    return text.replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n');
}

// The message label, wrapped at half the screen's width; returns its size.
QSize addMessageLabel(QDialog *dialog, const QString &shownText, const QFontMetrics &metrics,
                      const QRect &screen)
{
    const QString text = withPlainLineEnds(shownText);
    auto *message = new QLabel(dialog);
    message->setObjectName(u"Message"_s);
    message->setTextFormat(Qt::PlainText);
    message->setWordWrap(true);
    message->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignTop);
    message->setText(text);
    // The width comes from the wrapped measurement; the height from the label itself, which
    // breaks lines a little earlier than the font metrics and would otherwise cut the last line.
    const int width = metrics
                          .boundingRect(QRect(0, 0, screen.width() / 2, 0),
                                        Qt::TextWordWrap | Qt::TextExpandTabs | Qt::AlignRight, text)
                          .width();
    return {width, message->heightForWidth(width)};
}

// Creates the buttons from right to left under the text and connects them; returns them by kind.
QHash<MsgButton, QPushButton *> addButtons(MessageDlgRtlDialog *dialog,
                                           const QList<const ButtonSpec *> &chosen, const BoxMetrics &box,
                                           int groupWidth, int top, int helpContext)
{
    QHash<MsgButton, QPushButton *> byButton;
    int left = (groupWidth + dialog->width()) / 2 - box.buttonWidth;
    for (const ButtonSpec *entry : chosen) {
        auto *button = new QPushButton(entry->caption, dialog);
        button->setObjectName(entry->name);
        button->setGeometry(left, top, box.buttonWidth, box.buttonHeight);
        left -= box.buttonWidth + box.buttonSpacing;
        byButton.insert(entry->button, button);
        if (entry->button == MsgButton::Help) {
            QObject::connect(button, &QPushButton::clicked, dialog, [helpContext] {
                if (helpHandler())
                    helpHandler()(helpContext);
            });
        } else {
            const int result = int(entry->result);
            QObject::connect(button, &QPushButton::clicked, dialog,
                             [dialog, result] { dialog->done(result); });
        }
    }
    return byButton;
}

// Enter presses the button asked for, else OK, else Yes, else Retry; Esc presses Cancel, else No,
// else OK.
void chooseDefaultAndCancel(MessageDlgRtlDialog *dialog, const QHash<MsgButton, QPushButton *> &byButton,
                            std::optional<MsgButton> askedDefault)
{
    QPushButton *defaultButton = askedDefault ? byButton.value(*askedDefault) : nullptr;
    QPushButton *cancelButton = nullptr;
    for (MsgButton kind : {MsgButton::Ok, MsgButton::Yes, MsgButton::Retry}) {
        if (!defaultButton)
            defaultButton = byButton.value(kind);
    }
    for (MsgButton kind : {MsgButton::Cancel, MsgButton::No, MsgButton::Ok}) {
        if (!cancelButton)
            cancelButton = byButton.value(kind);
    }
    if (defaultButton) {
        defaultButton->setDefault(true);
        defaultButton->setFocus();
    }
    dialog->setCancelButton(cancelButton);
}

} // namespace

QDialog *createMessageDlgRtl(const QString &text, MsgKind kind, MsgButtons buttons, int helpContext,
                             QWidget *parent, std::optional<MsgButton> defaultButton)
{
    auto *dialog = new MessageDlgRtlDialog(parent);
    dialog->setLayoutDirection(Qt::RightToLeft);
    dialog->setFont(messageFont());
    dialog->setWindowTitle(titleOf(kind));
    dialog->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    const QFontMetrics metrics(dialog->font());
    BoxMetrics box = boxMetrics(metrics);
    const QList<const ButtonSpec *> chosen = chooseButtons(buttons, metrics, box.buttonWidth);
    const QRect screen = screenGeometry(parent);
    const QSize textSize = addMessageLabel(dialog, text, metrics, screen);

    QStyle::StandardPixmap iconKind{};
    const bool hasIcon = iconOf(kind, iconKind);
    QSize iconText = textSize;
    if (hasIcon)
        iconText =
            QSize(iconText.width() + box.horzSpacing + IconSize, std::max(iconText.height(), IconSize));

    const int n = int(chosen.size());
    const int groupWidth = n * box.buttonWidth + std::max(n - 1, 0) * box.buttonSpacing;
    const int clientWidth = std::max(iconText.width(), groupWidth) + 2 * box.horzMargin;
    const int clientHeight = iconText.height() + box.buttonHeight + box.vertSpacing + 2 * box.vertMargin;
    dialog->setFixedSize(clientWidth, clientHeight);

    // Child geometry is physical: the icon sits at the right, the text to its left.
    if (hasIcon) {
        auto *image = new QLabel(dialog);
        image->setObjectName(u"Image"_s);
        image->setPixmap(dialog->style()->standardIcon(iconKind, nullptr, dialog).pixmap(IconSize, IconSize));
        image->setGeometry(clientWidth - box.horzMargin - IconSize, box.vertMargin, IconSize, IconSize);
    }
    dialog->findChild<QLabel *>(u"Message"_s)
        ->setGeometry(clientWidth - box.horzMargin - iconText.width(), box.vertMargin, textSize.width(),
                      textSize.height());

    const int buttonsTop = iconText.height() + box.vertMargin + box.vertSpacing;
    chooseDefaultAndCancel(dialog, addButtons(dialog, chosen, box, groupWidth, buttonsTop, helpContext),
                           defaultButton);

    dialog->move(screen.center() - dialog->rect().center());
    return dialog;
}

MsgResult MessageDlgRtl(const QString &text, MsgKind kind, MsgButtons buttons, int helpContext,
                        std::optional<MsgButton> defaultButton)
{
    if (seamActive())
        recordedTexts().append(text);
    if (!queuedAnswers().isEmpty())
        return queuedAnswers().takeFirst();

    QPointer<QDialog> dialog =
        createMessageDlgRtl(text, kind, buttons, helpContext, QApplication::activeWindow(), defaultButton);
    const int result = dialog->exec();
    delete dialog;
    return MsgResult(result);
}

void setMessageDlgMainWindow(QWidget *window)
{
    mainWindow() = window;
}

void setMessageDlgHelpHandler(std::function<void(int)> handler)
{
    helpHandler() = std::move(handler);
}

namespace MessageDlgRtlSeam {

void queueAnswer(MsgResult result)
{
    seamActive() = true;
    queuedAnswers().append(result);
}

QStringList shownTexts()
{
    return recordedTexts();
}

void reset()
{
    seamActive() = true;
    queuedAnswers().clear();
    recordedTexts().clear();
}

void setScreenWidth(int pixels)
{
    screenWidthForTests() = pixels;
}

} // namespace MessageDlgRtlSeam
