#include "db/SearchKeySql.h"

const QList<QPair<QChar, QChar>> &SearchKeySql::foldedCharacters()
{
    static const QList<QPair<QChar, QChar>> pairs = [] {
        const QChar persianYeh(u'\u06CC');
        // Alef maksura is what some keyboards give for a final yeh; it reads the same.
        QList<QPair<QChar, QChar>> all{{QChar(u'\u064A'), persianYeh},
                                       {QChar(u'\u0649'), persianYeh},
                                       {QChar(u'\u0643'), QChar(u'\u06A9')},
                                       {QChar(u'\u200C'), QChar(u' ')}};
        for (char16_t digit = 0; digit < 10; ++digit) {
            all.append({QChar(char16_t(u'\u06F0' + digit)), QChar(char16_t(u'0' + digit))});
            all.append({QChar(char16_t(u'\u0660' + digit)), QChar(char16_t(u'0' + digit))});
        }
        return all;
    }();
    return pairs;
}

QString SearchKeySql::foldedColumn(const QString &column)
{
    // The characters are the program's own, never typed by the user, so they are written into
    // the statement as literals (trigger bodies cannot take bound values).
    QString expression = QStringLiteral("lower(coalesce(%1, ''))").arg(column);
    for (const auto &[from, to] : foldedCharacters())
        expression = QStringLiteral("replace(%1, '%2', '%3')").arg(expression, QString(from), QString(to));
    return expression;
}

QString SearchKeySql::foldedColumnOfMany(const QString &column)
{
    QString letters;
    QString digits;
    QString lettersFolded = QStringLiteral("lower(coalesce(%1, ''))").arg(column);
    const QString lowered = lettersFolded;
    for (const auto &[from, to] : foldedCharacters()) {
        if (to.isDigit()) {
            digits += from;
        } else {
            letters += from;
            lettersFolded =
                QStringLiteral("replace(%1, '%2', '%3')").arg(lettersFolded, QString(from), QString(to));
        }
    }
    // GLOB matches the characters as they are, and a NULL column matches nothing. Each character
    // becomes one that no replace changes, so the letters' replaces alone fold a text without the
    // digits. The whole fold is nested as deep as SQLite's parser takes: it stays one branch.
    return QStringLiteral("CASE WHEN %1 GLOB '*[%2]*' THEN %3 WHEN %1 GLOB '*[%4]*' THEN %5 ELSE %6 END")
        .arg(column, digits, foldedColumn(column), letters, lettersFolded, lowered);
}
