#pragma once

#include <QValidator>

// Lets only the ASCII digits (and a few extra characters, such as "/" in a date) into a line
// edit, whether they are typed or pasted. Persian and Arabic-Indic digits are accepted and turned
// into ASCII digits as they arrive, so the text always holds 0-9. With a digit limit, an input
// that would hold more digits is refused as a whole (nothing is cut off) and tooManyDigits()
// tells the box, which says so to the user.
class DigitsValidator : public QValidator
{
    Q_OBJECT

public:
    explicit DigitsValidator(const QString &extraCharacters, QObject *parent = nullptr);

    // 0: no limit.
    void setMaxDigits(int digits) { m_maxDigits = digits; }
    int maxDigits() const { return m_maxDigits; }
    // An amount box: while amounts are shown in tomans, one decimal point ("." or "٫") is let in
    // too, since a tenth of a toman is a whole rial.
    void setTomanPoint(bool on) { m_tomanPoint = on; }
    // An amount box of a unit with decimals (a dollar's cents): one decimal point is let in
    // whatever the display choice.
    void setUnitPoint(bool on) { m_unitPoint = on; }

    State validate(QString &input, int &pos) const override;

signals:
    void tooManyDigits() const;

private:
    QString m_extraCharacters;
    int m_maxDigits = 0;
    bool m_tomanPoint = false;
    bool m_unitPoint = false;
};
