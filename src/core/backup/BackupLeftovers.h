#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// What a killed backup leaves behind: libzip writes the archive under its name followed by "." and
// six random letters or digits, and renames it only when complete, so a backup killed while it
// writes leaves that file in the backup folder. The next backup to the folder removes such files.
namespace BackupLeftovers {

// True for the name of libzip's temporary file of an archive the program names (see BackupFileName):
// "B<6 digits>-<6 digits>.brf.zip.<6 letters or digits>", and nothing else.
bool isLeftoverName(const QString &fileName);

// A temporary file changed this recently may still be written by a backup of another copy of the
// program (another data folder) into the same folder, so it is left for a later backup.
inline constexpr qint64 QuietSeconds = 10 * 60;

// Removes from folder the regular files (no links, no folders) with a leftover's name that the
// user running the program owns and that nothing wrote to in the last QuietSeconds before now.
// Gives the paths removed; a file that cannot be removed is left and not reported.
QStringList removeFrom(const QString &folder, const QDateTime &now = QDateTime::currentDateTime());

} // namespace BackupLeftovers
