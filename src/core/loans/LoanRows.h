#pragma once

#include <QString>

#include <optional>

// One row of Loans as the loan list and the editor read it. Ids travel as text, empty for none;
// InterestRate, Term and ReminderDay as stored ("18", "36", "5").
struct LoanRow
{
    QString LoanId;
    QString Title;
    QString LoanDate;
    double TotalValue = 0;
    QString InterestRate;
    QString Term;
    QString AccID;
    double DownPayment = 0;
    double TotalPayBack = 0;
    QString TransId;
    bool FirstTerm = false;
    QString ReminderDay;
    bool IsReminder = false;
};

// One instalment (LoanTerms). It is paid exactly when PayDate is not empty, with or without a
// payment transaction.
struct LoanTermRow
{
    QString LoanId;
    int TermNo = 0;
    QString DueDate;
    double TermValue = 0;
    QString PayDate;
    QString AccId;
    QString TransId;

    bool isPaid() const { return !PayDate.isEmpty(); }
};

// The loan editor's input. An empty box is nothing (std::nullopt), so that the checks can tell
// "not typed" from 0. accountId is the receiving account, empty for none.
struct LoanInput
{
    QString title;
    std::optional<double> totalValue;
    std::optional<int> interestRate;
    std::optional<int> termCount;
    QString loanDate;
    std::optional<double> totalPayBack;
    std::optional<double> downPayment;
    QString accountId;
    bool firstAtReceipt = false;
    bool reminder = false;
    int reminderDay = 5;
};
