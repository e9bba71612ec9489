#pragma once

#include <QString>

class QFileDevice;

// The reason of a failed file operation as the user reads it. Qt's errorString() hands on the C
// library's English text (or a few English texts of its own), which has no place in a Persian
// message: the common causes are said in Persian, anything rarer is kept as the system said it.
namespace SystemErrorText {

// The Persian reason for a text errorString() gave, else the text as it is.
QString persian(const QString &systemText);

// The Persian reason why file's last operation failed.
QString reason(const QFileDevice &file);

} // namespace SystemErrorText
