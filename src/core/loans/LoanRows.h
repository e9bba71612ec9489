#pragma once

#include <QString>

#include <optional>

// One row of Loans as the loan list and the editor read it. Ids travel as text, empty for none;
// InterestRate, Term and ReminderDay as stored ("18", "36", "5").
struct LoanRow
{
    QString loanId;
    QString title;
    QString loanDate;
    double totalValue = 0;
    QString interestRate;
    QString term;
    QString accId;
    double downPayment = 0;
    double totalPayBack = 0;
    QString transId;
    bool firstTerm = false;
    QString reminderDay;
    bool isReminder = false;
};

// One instalment (LoanTerms). It is paid exactly when payDate is not empty, with or without a
// payment transaction.
struct LoanTermRow
{
    QString loanId;
    int termNo = 0;
    QString dueDate;
    double termValue = 0;
    QString payDate;
    QString accId;
    QString transId;

    bool isPaid() const { return !payDate.isEmpty(); }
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
