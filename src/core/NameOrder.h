#pragma once

#include <QList>
#include <QString>

#include <algorithm>

// Names in the order a Persian reader expects: "آ" and "ا" first, "پ" after "ب", "چ" after "ج",
// "ژ" after "ز", "گ" after "ک", "ی" last, with the Arabic letter forms ي and ك beside their
// Persian forms. The order comes from the collator of the Persian (Iran) locale (ICU); every list
// of names the engine returns for the user is sorted here, ties by key, so that equal names keep
// one fixed order.

// Which order a list comes in.
enum class ListOrder
{
    ByKey,  // the table's key: a new row is the last
    ByName, // Persian name order, ties by key
};

// Negative, zero or positive as a sorts before, with or after b.
int comparePersianNames(const QString &a, const QString &b);

// Keys of digits compare as numbers ("9" before "10"), other keys as text.
bool keyLess(const QString &a, const QString &b);

// Sorts items by nameOf(item) in Persian order, ties by keyOf(item).
template <typename T, typename NameOf, typename KeyOf>
void sortByPersianName(QList<T> &items, NameOf nameOf, KeyOf keyOf)
{
    std::stable_sort(items.begin(), items.end(), [&](const T &a, const T &b) {
        const int order = comparePersianNames(nameOf(a), nameOf(b));
        return order != 0 ? order < 0 : keyLess(keyOf(a), keyOf(b));
    });
}
