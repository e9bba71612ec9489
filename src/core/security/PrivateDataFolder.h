#pragma once

// The start-up password guards the window, not the file: whoever can read the database can read
// the data. So the data folder and every file the program creates are the user's alone. Call
// this first thing at start-up, before anything creates the data folder or a file: it makes the
// process create files readable and writable by the user only (umask 077, so also the database's
// journal, the error log, the settings file and the backups), creates the data folder when it is
// missing, and takes the group's and others' rights from the folder (0700) and from the files
// already in it (0600), which an older version may have created more openly.
void keepDataFolderPrivate();

// Only the umask of keepDataFolderPrivate(): for the first line of a program, before its
// application object or anything else can create a file or a folder.
void keepNewFilesPrivate();
