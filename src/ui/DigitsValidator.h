#pragma once

#include <QValidator>

// Lets only the ASCII digits (and a few extra characters, such as "/" in a date) into a line
// edit, whether they are typed or pasted. Persian and Arabic-Indic digits are accepted and turned
// into ASCII digits as they arrive, so the text always holds 0-9.
class DigitsValidator : public QValidator
{
    Q_OBJECT

public:
    explicit DigitsValidator(const QString &extraCharacters, QObject *parent = nullptr);

    State validate(QString &input, int &pos) const override;

private:
    QString m_extraCharacters;
};
