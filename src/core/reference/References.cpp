/*
 * Counts the rows that still refer to an account or a group and words the refusal to delete it.
 * The kinds of reference are data: a static list of rules, each with a table, a condition and a
 * noun. whatRefersTo runs one count query for each rule of the subject and collects the results in
 * a Report, which summary and refusalMessage turn into text. The order of the rules is therefore
 * the order in which the user reads them.
 */
#include "core/reference/References.h"

#include "db/DataHelpers.h"
#include "db/Database.h"

#include <QSqlQuery>
#include <QStringList>

namespace References {

namespace {

// Table and condition are spliced into the SQL as they stand, so they must be fixed text and never
// user input. A table name that needs quotes brings its own, as "Groups" does.
struct Rule
{
    Subject subject;
    QString table;
    QString condition; // names the id as :Id
    QString what;
};

// One line per kind of reference.
const QList<Rule> &rules()
{
    static const QList<Rule> list{
        {Subject::Account, QStringLiteral("Transactions"),
         QStringLiteral("(AccIDPayer = :Id Or AccIdReceiver = :Id) "
                        "And TransId Not In (Select TransId From PayeeTrans Where PayeeId = :Id)"),
         QStringLiteral("تراکنش")},
        {Subject::Account, QStringLiteral("Loans"), QStringLiteral("AccID = :Id"), QStringLiteral("وام")},
        {Subject::Account, QStringLiteral("LoanTerms"), QStringLiteral("AccId = :Id"),
         QStringLiteral("قسط پرداخت شده")},
        {Subject::Account, QStringLiteral("CheckBooks"), QStringLiteral("AccId = :Id"),
         QStringLiteral("دسته چک")},
        {Subject::Account, QStringLiteral("Checks"), QStringLiteral("ChkAccId = :Id"), QStringLiteral("چک")},
        {Subject::Account, QStringLiteral("Checks"), QStringLiteral("ChkReceiverID = :Id"),
         QStringLiteral("چک در وجه این طرف‌حساب")},
        {Subject::Account, QStringLiteral("RecurringRules"),
         QStringLiteral("AccIDPayer = :Id Or AccIdReceiver = :Id"), QStringLiteral("تراکنش تکراری")},
        {Subject::Group, QStringLiteral(R"("Groups")"), QStringLiteral("Parent = :Id"),
         QStringLiteral("زیرگروه")},
        {Subject::Group, QStringLiteral("Transactions"), QStringLiteral("GrpCode = :Id"),
         QStringLiteral("تراکنش")},
        {Subject::Group, QStringLiteral("Transactions"), QStringLiteral("BudgetID = :Id"),
         QStringLiteral("تراکنش با این بودجه")},
        {Subject::Group, QStringLiteral("Budget"), QStringLiteral("GrpId = :Id"),
         QStringLiteral("ردیف بودجه")},
        {Subject::Group, QStringLiteral("Checks"), QStringLiteral("ChkGrpCode = :Id"), QStringLiteral("چک")},
        {Subject::Group, QStringLiteral("RecurringRules"), QStringLiteral("GrpCode = :Id"),
         QStringLiteral("تراکنش تکراری")},
    };
    return list;
}

} // namespace

// Adds up counts by kind, not distinct rows: a transaction that carries the same group in both
// GrpCode and BudgetID matches two rules and counts as 2. An account that is both payer and
// receiver of one transaction counts once, since a single condition covers both columns.
qint64 Report::total() const
{
    qint64 sum = 0;
    for (const Reference &reference : references)
        sum += reference.count;
    return sum;
}

QString Report::summary() const
{
    QStringList parts;
    for (const Reference &reference : references)
        parts << QString::number(reference.count) + u' ' + reference.what;
    return parts.join(QStringLiteral("، "));
}

Report whatRefersTo(Database &db, Subject subject, const QString &id)
{
    Report report;
    // A condition may name :Id several times, up to three in the first account rule; all of them
    // take this one value, so the same map serves each rule.
    const QVariantMap params{{QStringLiteral(":Id"), sqlId(id)}};
    for (const Rule &rule : rules()) {
        if (rule.subject != subject)
            continue;
        QSqlQuery query = db.exec(
            QStringLiteral("Select Count(*) From %1 Where %2").arg(rule.table, rule.condition), params);
        const qint64 count = query.next() ? query.value(0).toLongLong() : 0;
        // Kinds with a count of 0 are dropped, which is what lets Report::isEmpty() mean that
        // nothing refers to the id.
        if (count > 0)
            report.references.append({rule.table, rule.what, count});
    }
    return report;
}

QString refusalMessage(const Report &report)
{
    // Without this test an empty report would still produce the refusal, with a gap where the
    // summary belongs.
    if (report.isEmpty())
        return QString();
    return InUseMessage + u'\n' +
           QStringLiteral("هنوز %1 از آن استفاده می‌کند.").arg(report.summary());
}

} // namespace References
