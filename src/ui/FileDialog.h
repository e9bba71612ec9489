#pragma once

#include <QString>

class QFileDialog;
class QWidget;

// The program's file dialogs: Qt's own dialog in the window's right-to-left direction, with the
// boxes that hold a folder or a file name left to right, the way a path is written (with the
// direction of the window, "/home/user" would read "home/user/") and filters by their names
// alone. Each returns the chosen path, or
// empty text when the user cancelled.
class FileDialog
{
public:
    static QString openFileName(QWidget *parent, const QString &caption, const QString &folder,
                                const QString &filter);
    static QString existingDirectory(QWidget *parent, const QString &caption, const QString &folder);
    // The file to write: proposedPath gives the folder shown and the name already typed. filter
    // holds the filters separated by ";;"; selectedFilter, when given, names the one shown first
    // and receives the one the user left chosen.
    static QString saveFileName(QWidget *parent, const QString &caption, const QString &proposedPath,
                                const QString &filter, QString *selectedFilter = nullptr);

    // Sets the path boxes of dialog left to right; for a dialog set up by its caller.
    static void setPathsLeftToRight(QFileDialog &dialog);

private:
    static QString run(QFileDialog &dialog);
    // The chosen filter as it was given, patterns included.
    static QString fullNameFilter(const QFileDialog &dialog);
};
