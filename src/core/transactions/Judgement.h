#pragma once

#include <QVariant>

// The user's judgement of an expense: a necessary one ("خرج صحیح"), an extra one ("خرج اضافی"),
// or not judged ("نا مشخص"). Only an expense with a group is judged (canBeJudged).
enum class Judgement
{
    Unjudged,
    Necessary,
    Extra
};

// Transactions.KharjType holds "T" for a necessary expense, "F" for an extra one and NULL for
// none; any other text reads as not judged. These two are the only places that turn the one into
// the other.
namespace JudgementCode {

// The value to bind: "T", "F", or NULL when not judged.
QVariant stored(Judgement judgement);

Judgement read(const QVariant &stored);

} // namespace JudgementCode
