#pragma once

// A large database for the benchmarks, generated once and kept under /tmp: 1,000,000
// transactions on 50 accounts across the 30 Solar Hijri years 1370-1399, with the accounts, a
// two-level group tree and the tags. The rows come from a fixed arithmetic sequence, so every
// generation gives the same data and the figures of different runs can be compared.
//
//   Database db;
//   BenchDatabase::open(db);            // makes the file the first time (about 10 s)
//
// Types: about 60 % payments, 25 % receipts, 15 % transfers; every row has two different
// accounts, the account of the type's side and a counterparty.
#include "db/Database.h"
#include "db/DbError.h"
#include "db/Schema.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QString>

#include <cstdio>

namespace BenchDatabase {

inline constexpr int Accounts = 50;
inline constexpr int Transactions = 1000000;
inline constexpr int FirstYear = 1370;
inline constexpr int Years = 30;

// The cached file; the name carries the shape and the schema version, so that a change of either
// makes a new file (a file of an older schema may lack columns a bench reads).
inline QString filePath()
{
    return QDir::temp().filePath(QStringLiteral("kelvaro-bench-%1tx-%2acc-%3y-s%4.db")
                                     .arg(Transactions)
                                     .arg(Accounts)
                                     .arg(Years)
                                     .arg(currentSchemaVersion()));
}

inline void fill(Database &db)
{
    DbTransaction transaction(db);
    for (int account = 1; account <= Accounts; ++account)
        db.exec(QStringLiteral("Insert Into Payees (PayeeID, Name, \"Desc\", AccType) Values (?, ?, '', ?)"),
                {account, QStringLiteral("حساب %1").arg(account), QString::number(account % 3)});
    for (int group = 1; group <= 10; ++group) {
        db.exec(
            QStringLiteral("Insert Into \"Groups\" (GrpCode, GrpTitle, GrpType, Parent) Values (?, ?, ?, 0)"),
            {group, QStringLiteral("گروه %1").arg(group), QString::number(group % 2)});
        for (int child = 1; child <= 5; ++child)
            db.exec(QStringLiteral(
                        "Insert Into \"Groups\" (GrpCode, GrpTitle, GrpType, Parent) Values (?, ?, ?, ?)"),
                    {group * 10 + child, QStringLiteral("زیرگروه %1-%2").arg(group).arg(child),
                     QString::number(group % 2), group});
    }
    // One statement builds every row inside SQLite: a million single inserts from here would
    // take many times longer. h is a fixed scramble of the row number.
    db.exec(QStringLiteral(R"(
With Recursive Seq(i) As (Select 1 Union All Select i + 1 From Seq Where i < :Count),
Rows(i, h, kind) As (Select i, (i * 2654435761) % 4294967296,
                            Case When i % 20 < 12 Then '0' When i % 20 < 17 Then '1' Else '2' End
                     From Seq),
Parts(i, h, kind, account, other) As (
    Select i, h, kind, h % :Accounts + 1, (h % :Accounts + 1 + (h / 64) % (:Accounts - 1)) % :Accounts + 1
    From Rows)
Insert Into Transactions (TransId, TransTitle, TransDate, TransAmount, AccIDPayer, AccIdReceiver, GrpCode,
                          TransType, FamilyId, TagId, KharjType, IsAuto)
Select i, 'ردیف ' || i,
       printf('%04d/%02d/%02d', :FirstYear + (h / 7) % :Years, (h / 211) % 12 + 1, (h / 2557) % 29 + 1),
       ((h / 13) % 5000 + 1) * 1000,
       Case kind When '1' Then other Else account End,
       Case kind When '1' Then account Else other End,
       Case kind When '2' Then Null Else ((h / 31) % 10 + 1) * 10 + (h / 331) % 5 + 1 End,
       kind, Null, '1', '0', '0'
From Parts)"),
            QVariantMap{{QStringLiteral(":Count"), Transactions},
                        {QStringLiteral(":Accounts"), Accounts},
                        {QStringLiteral(":FirstYear"), FirstYear},
                        {QStringLiteral(":Years"), Years}});
    transaction.commit();
    db.exec(QStringLiteral("ANALYZE"));
}

// Opens the cached database in db, generating it first when it is not there yet.
inline void open(Database &db);

// A copy of the cached database at path, for a benchmark that changes the file or must find it
// as an older version left it; the cached file itself is generated first when it is missing.
inline void copyTo(const QString &path)
{
    if (!QFile::exists(filePath())) {
        Database generating(QStringLiteral("bench-copy"));
        open(generating);
    }
    QFile::remove(path);
    if (!QFile::copy(filePath(), path))
        throw DbError(QStringLiteral("cannot copy %1 to %2").arg(filePath(), path),
                      QStringLiteral("bench database"));
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
}

inline void open(Database &db)
{
    const QString path = filePath();
    if (!QFile::exists(path)) {
        std::printf("generating %s ...\n", qPrintable(path));
        std::fflush(stdout);
        QElapsedTimer timer;
        timer.start();
        // Built under a temporary name and renamed when complete, so that an interrupted run
        // never leaves a half-filled file behind for the next one.
        const QString partial = path + QStringLiteral(".partial");
        QFile::remove(partial);
        {
            Database building(QStringLiteral("bench-generate"));
            building.open(partial);
            fill(building);
        }
        if (!QFile::rename(partial, path))
            throw DbError(QStringLiteral("cannot rename %1").arg(partial), QStringLiteral("bench database"));
        std::printf("generated in %.1f s\n", double(timer.elapsed()) / 1000.0);
    }
    db.open(path);
}

} // namespace BenchDatabase
