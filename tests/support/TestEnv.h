#pragma once

#include <QString>
#include <QTemporaryDir>

class Database;

// A fresh data folder and settings store for one test: KVR_DATA_DIR points into a temporary
// folder and QSettings writes below it, and no session bus is reachable (so no desktop secret
// store), so tests never touch the user's files or each other.
class TestEnv
{
public:
    TestEnv();
    ~TestEnv();

    QString path() const { return m_dir.path(); }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }

    // Opens (creating) KVDB.db in this folder with the real schema.
    void openDatabase(Database &db) const;

    // Clears every setting written so far.
    void clearSettings() const;

private:
    QTemporaryDir m_dir;
};

// Path of a file of the shared test data (calendar vectors, the Divan text) beside the checkout;
// empty when this machine has no copy of it.
QString sharedDataPath(const QString &relative);
