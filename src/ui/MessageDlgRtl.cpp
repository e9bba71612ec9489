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
    int bit;
    QString name;
    QString caption;
    int result;
};

// In layout order: the first is placed at the right.
const QList<ButtonSpec> &buttonSpecs()
{
    static const QList<ButtonSpec> entries = {
        {mbYes, u"Yes"_s, u"بله"_s, mrYes},
        {mbNo, u"No"_s, u"خير"_s, mrNo},
        {mbOK, u"OK"_s, u"تاييد"_s, mrOk},
        {mbCancel, u"Cancel"_s, u"انصراف"_s, mrCancel},
        {mbAbort, u"Abort"_s, u"لغو"_s, mrAbort},
        {mbRetry, u"Retry"_s, u"تكرار"_s, mrRetry},
        {mbIgnore, u"Ignore"_s, u"چشم پوشي"_s, mrIgnore},
        {mbAll, u"All"_s, u"همه"_s, mrAll},
        {mbNoToAll, u"NoToAll"_s, u"خير به همه"_s, mrNoToAll},
        {mbYesToAll, u"YesToAll"_s, u"بله به همه"_s, mrYesToAll},
        {mbHelp, u"Help"_s, u"راهنما"_s, mrNone},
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

QList<int> &queuedAnswers()
{
    static QList<int> answers;
    return answers;
}

QStringList &recordedTexts()
{
    static QStringList texts;
    return texts;
}

QString titleOf(int kind)
{
    switch (kind) {
    case mtWarning:
        return u"اخطار"_s;
    case mtError:
        return u"خطا"_s;
    case mtInformation:
        return u"پيام"_s;
    case mtConfirmation:
        return u"تائيديه"_s;
    default:
        return mainWindow() ? mainWindow()->windowTitle() : QString();
    }
}

bool iconOf(int kind, QStyle::StandardPixmap &icon)
{
    switch (kind) {
    case mtWarning:
        icon = QStyle::SP_MessageBoxWarning;
        return true;
    case mtError:
        icon = QStyle::SP_MessageBoxCritical;
        return true;
    case mtInformation:
        icon = QStyle::SP_MessageBoxInformation;
        return true;
    case mtConfirmation:
        icon = QStyle::SP_MessageBoxQuestion;
        return true;
    default:
        return false;
    }
}

// There is no Tahoma on this platform; Noto Sans Arabic draws Persian best at dialog sizes.
QFont messageFont()
{
    QFont font(u"Noto Sans Arabic"_s);
    font.setPointSize(10);
    return font;
}

int mulDiv(int value, int numerator, int denominator)
{
    return qRound(double(value) * numerator / denominator);
}

// Caption widths depend only on the caption and the fixed font, so they are measured once.
int captionWidth(const ButtonSpec &entry, const QFontMetrics &metrics)
{
    static QHash<int, int> widths;
    auto it = widths.constFind(entry.bit);
    if (it == widths.constEnd())
        it = widths.insert(entry.bit, metrics.horizontalAdvance(entry.caption));
    return it.value();
}

} // namespace

QDialog *createMessageDlgRtl(const QString &text, int kind, int buttons, int helpContext, QWidget *parent)
{
    auto *dialog = new MessageDlgRtlDialog(parent);
    dialog->setLayoutDirection(Qt::RightToLeft);
    dialog->setFont(messageFont());
    dialog->setWindowTitle(titleOf(kind));
    dialog->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    const QFontMetrics metrics(dialog->font());
    const QString letters = u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"_s;
    const int charWidth = metrics.horizontalAdvance(letters) / 52;
    const int charHeight = metrics.height();

    const int horzMargin = mulDiv(8, charWidth, 4);
    const int vertMargin = mulDiv(8, charHeight, 8);
    const int horzSpacing = mulDiv(10, charWidth, 4);
    const int vertSpacing = mulDiv(10, charHeight, 8);
    const int buttonHeight = mulDiv(14, charHeight, 8);
    const int buttonSpacing = mulDiv(4, charWidth, 4);
    int buttonWidth = mulDiv(50, charWidth, 4);

    QList<const ButtonSpec *> chosen;
    for (const ButtonSpec &entry : buttonSpecs()) {
        if (buttons & entry.bit) {
            chosen.append(&entry);
            buttonWidth = std::max(buttonWidth, captionWidth(entry, metrics) + 8);
        }
    }

    QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    const QRect screenRect = screen ? screen->geometry() : QRect(0, 0, 800, 600);

    auto *message = new QLabel(dialog);
    message->setObjectName(u"Message"_s);
    message->setTextFormat(Qt::PlainText);
    message->setWordWrap(true);
    message->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignTop);
    message->setText(text);
    // The width comes from the wrapped measurement; the height from the label itself, which
    // breaks lines a little earlier than the font metrics and would otherwise cut the last line.
    const int textWidth = metrics
                              .boundingRect(QRect(0, 0, screenRect.width() / 2, 0),
                                            Qt::TextWordWrap | Qt::TextExpandTabs | Qt::AlignRight, text)
                              .width();
    const int textHeight = message->heightForWidth(textWidth);

    QStyle::StandardPixmap iconKind{};
    const bool hasIcon = iconOf(kind, iconKind);
    constexpr int iconSize = 32;
    int iconTextWidth = textWidth;
    int iconTextHeight = textHeight;
    if (hasIcon) {
        iconTextWidth += horzSpacing + iconSize;
        iconTextHeight = std::max(iconTextHeight, iconSize);
    }

    const int n = int(chosen.size());
    const int groupWidth = n * buttonWidth + std::max(n - 1, 0) * buttonSpacing;
    const int clientWidth = std::max(iconTextWidth, groupWidth) + 2 * horzMargin;
    const int clientHeight = iconTextHeight + buttonHeight + vertSpacing + 2 * vertMargin;
    dialog->setFixedSize(clientWidth, clientHeight);

    // Child geometry is physical: the icon sits at the right, the text to its left.
    if (hasIcon) {
        auto *image = new QLabel(dialog);
        image->setObjectName(u"Image"_s);
        image->setPixmap(dialog->style()->standardIcon(iconKind, nullptr, dialog).pixmap(iconSize, iconSize));
        image->setGeometry(clientWidth - horzMargin - iconSize, vertMargin, iconSize, iconSize);
    }

    message->setGeometry(clientWidth - horzMargin - iconTextWidth, vertMargin, textWidth, textHeight);

    QPushButton *defaultButton = nullptr;
    QPushButton *cancelButton = nullptr;
    QHash<int, QPushButton *> byBit;
    int left = (groupWidth + clientWidth) / 2 - buttonWidth;
    const int top = iconTextHeight + vertMargin + vertSpacing;
    for (const ButtonSpec *entry : std::as_const(chosen)) {
        auto *button = new QPushButton(entry->caption, dialog);
        button->setObjectName(entry->name);
        button->setGeometry(left, top, buttonWidth, buttonHeight);
        left -= buttonWidth + buttonSpacing;
        byBit.insert(entry->bit, button);
        if (entry->bit == mbHelp) {
            QObject::connect(button, &QPushButton::clicked, dialog, [helpContext] {
                if (helpHandler())
                    helpHandler()(helpContext);
            });
        } else {
            const int result = entry->result;
            QObject::connect(button, &QPushButton::clicked, dialog,
                             [dialog, result] { dialog->done(result); });
        }
    }

    for (int bit : {mbOK, mbYes, mbRetry}) {
        if (!defaultButton)
            defaultButton = byBit.value(bit);
    }
    for (int bit : {mbCancel, mbNo, mbOK}) {
        if (!cancelButton)
            cancelButton = byBit.value(bit);
    }
    if (defaultButton) {
        defaultButton->setDefault(true);
        defaultButton->setFocus();
    }
    dialog->setCancelButton(cancelButton);

    dialog->move(screenRect.center() - dialog->rect().center());
    return dialog;
}

int MessageDlgRtl(const QString &text, int kind, int buttons, int helpContext)
{
    recordedTexts().append(text);
    if (!queuedAnswers().isEmpty())
        return queuedAnswers().takeFirst();

    QPointer<QDialog> dialog =
        createMessageDlgRtl(text, kind, buttons, helpContext, QApplication::activeWindow());
    const int result = dialog->exec();
    delete dialog;
    return result;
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

void queueAnswer(int result)
{
    queuedAnswers().append(result);
}

QStringList shownTexts()
{
    return recordedTexts();
}

void reset()
{
    queuedAnswers().clear();
    recordedTexts().clear();
}

} // namespace MessageDlgRtlSeam
