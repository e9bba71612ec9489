#include "core/sms/SmsTitle.h"

#include "core/sms/SmsPatterns.h"

#include <QRegularExpression>
#include <QSet>

namespace SmsTitle {

namespace {

const QSet<QString> &paymentWords()
{
    static const QSet<QString> words = {QStringLiteral("برداشت"), QStringLiteral("خرید"),
                                        QStringLiteral("پرداخت"), QStringLiteral("انتقال"),
                                        QStringLiteral("مصرف"),   QStringLiteral("کسر")};
    return words;
}

const QString ReceiptWord = QStringLiteral("واریز");

// The words around the numbers of a bank message, which say nothing of the counterparty.
const QSet<QString> &messageWords()
{
    static const QSet<QString> words = {
        QStringLiteral("حساب"),  QStringLiteral("سپرده"), QStringLiteral("کارت"),   QStringLiteral("شماره"),
        QStringLiteral("مبلغ"),  QStringLiteral("مانده"), QStringLiteral("موجودی"), QStringLiteral("ریال"),
        QStringLiteral("تومان"), QStringLiteral("تومن"),  QStringLiteral("شما"),    QStringLiteral("شد"),
        QStringLiteral("شده"),   QStringLiteral("گردید"), QStringLiteral("جدید"),   QStringLiteral("فعلی"),
        QStringLiteral("تاریخ"), QStringLiteral("ساعت"),  QStringLiteral("مورخ"),   QStringLiteral("مشتری"),
        QStringLiteral("گرامی"), QStringLiteral("عزیز"),  QStringLiteral("محترم"),
    };
    return words;
}

// Words that take the next word with them: "بانک ملت" is the sender, "قابل برداشت" no movement.
const QSet<QString> &pairWords()
{
    static const QSet<QString> words = {QStringLiteral("بانک"), QStringLiteral("قابل")};
    return words;
}

// A preposition stays only before a word that stays: "انتقال به علی" keeps it, "به حساب شما"
// does not.
const QSet<QString> &prepositions()
{
    static const QSet<QString> words = {QStringLiteral("به"), QStringLiteral("از"), QStringLiteral("در"),
                                        QStringLiteral("با"), QStringLiteral("توسط")};
    return words;
}

struct Word
{
    QString typed;
    QString key; // SmsPatterns::normalized
    bool kept = true;
};

QList<Word> wordsOf(const QString &message)
{
    static const QRegularExpression address(QStringLiteral("\\S*://\\S*|\\bwww\\.\\S*"),
                                            QRegularExpression::CaseInsensitiveOption);
    // Letters with their marks and joiners; digits and punctuation part words.
    static const QRegularExpression letters(QStringLiteral("[\\p{L}\\p{M}\\x{200C}]+"));
    QString text = message;
    text.remove(address);
    QList<Word> words;
    for (QRegularExpressionMatchIterator it = letters.globalMatch(text); it.hasNext();) {
        const QString typed = it.next().captured(0);
        const QString key = SmsPatterns::normalized(typed);
        if (!key.isEmpty())
            words << Word{typed, key, true};
    }
    return words;
}

bool agrees(const QString &key, TransactionType kind)
{
    return kind == TransactionType::Receipt ? key == ReceiptWord : paymentWords().contains(key);
}

} // namespace

QString of(const QString &message, TransactionType kind)
{
    QList<Word> words = wordsOf(message);
    for (qsizetype i = 0; i < words.size(); ++i) {
        if (pairWords().contains(words.at(i).key)) {
            words[i].kept = false;
            if (i + 1 < words.size())
                words[++i].kept = false;
        } else if (messageWords().contains(words.at(i).key)) {
            words[i].kept = false;
        }
    }
    for (qsizetype i = words.size() - 1; i >= 0; --i) {
        if (prepositions().contains(words.at(i).key) && (i + 1 == words.size() || !words.at(i + 1).kept))
            words[i].kept = false;
    }

    // The message's word of the draft's kind leads; kind words that only repeat it go.
    QString lead = kind == TransactionType::Receipt ? ReceiptWord : QStringLiteral("برداشت");
    for (Word &word : words) {
        if (word.kept && agrees(word.key, kind)) {
            lead = word.typed;
            word.kept = false;
            break;
        }
    }
    QStringList title{lead};
    for (const Word &word : std::as_const(words)) {
        if (word.kept && !agrees(word.key, kind))
            title << word.typed;
    }
    return title.join(u' ').left(TransactionTitleMaxLength);
}

} // namespace SmsTitle
