/*
 * Translates an error text by comparing it whole with known ones: first the texts of the listed
 * errno codes, then Qt's own. The first match gives the Persian text, and a text matching neither
 * table comes back unchanged, so persian() can be given any text, even one already translated.
 */
#include "core/SystemErrorText.h"

#include <QFileDevice>
#include <QList>

#include <cerrno>

namespace SystemErrorText {

namespace {

// Pairs an errno code with its Persian reason; a new cause needs only a new row in errnoReasons().
struct ErrnoReason
{
    int code;
    QString persian;
};

// Looked up by the text qt_error_string gives for each code in this process, so the match holds
// whatever language the C library speaks here.
const QList<ErrnoReason> &errnoReasons()
{
    static const QList<ErrnoReason> reasons{
        {ENOENT, QStringLiteral("چنین فایل یا پوشه‌ای وجود ندارد")},
        {EACCES, QStringLiteral("اجازهٔ دسترسی به آن نیست")},
        {EPERM, QStringLiteral("این کار اجازه داده نمی‌شود")},
        {EISDIR, QStringLiteral("این نام یک پوشه است، نه فایل")},
        {ENOTDIR, QStringLiteral("بخشی از مسیر پوشه نیست")},
        {ENOSPC, QStringLiteral("جای خالی روی دیسک نمانده است")},
        {EDQUOT, QStringLiteral("سهمیهٔ دیسک پر شده است")},
        {EROFS, QStringLiteral("دیسک فقط‌خواندنی است")},
        {EIO, QStringLiteral("دیسک خوانده یا نوشته نشد")},
        {ENAMETOOLONG, QStringLiteral("نام فایل بیش از اندازه بلند است")},
        {EMFILE, QStringLiteral("فایل‌های باز بیش از اندازه است")},
        {EBUSY, QStringLiteral("در دست برنامهٔ دیگری است")},
    };
    return reasons;
}

// Texts Qt writes itself instead of the C library's.
const QList<std::pair<QString, QString>> &qtReasons()
{
    static const QList<std::pair<QString, QString>> reasons{
        {QStringLiteral("file to open is a directory"), QStringLiteral("این نام یک پوشه است، نه فایل")},
        {QStringLiteral("Filename refers to a directory"), QStringLiteral("این نام یک پوشه است، نه فایل")},
    };
    return reasons;
}

} // namespace

QString persian(const QString &systemText)
{
    for (const ErrnoReason &known : errnoReasons()) {
        // The system's text is asked for on each call, not kept in the table. For ENOENT this
        // compares systemText with the process's own wording of that code, so extra words around
        // it, such as a file name, prevent a match.
        if (systemText == qt_error_string(known.code))
            return known.persian;
    }
    for (const auto &[english, persianText] : qtReasons()) {
        if (systemText == english)
            return persianText;
    }
    return systemText;
}

QString reason(const QFileDevice &file)
{
    // Call this before the file is used again, since a later operation may replace its error text.
    return persian(file.errorString());
}

} // namespace SystemErrorText
