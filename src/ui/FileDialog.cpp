/*
 * Asks the user for a file to open, a folder or a path to save to. The three asking methods each
 * configure a QFileDialog and pass it to run(), which adjusts its layout, shows it modally and
 * returns the first selected path, or an empty string on cancel.
 */
#include "ui/FileDialog.h"

#include "ui/LeftToRightTextStyle.h"

#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>

QString FileDialog::openFileName(QWidget *parent, const QString &caption, const QString &folder,
                                 const QString &filter)
{
    QFileDialog dialog(parent, caption, folder, filter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    return run(dialog);
}

QString FileDialog::existingDirectory(QWidget *parent, const QString &caption, const QString &folder)
{
    QFileDialog dialog(parent, caption, folder);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    return run(dialog);
}

QString FileDialog::saveFileName(QWidget *parent, const QString &caption, const QString &proposedPath,
                                 const QString &filter, QString *selectedFilter)
{
    QFileDialog dialog(parent, caption, proposedPath, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    if (selectedFilter && !selectedFilter->isEmpty())
        dialog.selectNameFilter(*selectedFilter);
    const QString path = run(dialog);
    // After a cancel the caller's filter stays as it was passed in.
    if (selectedFilter && !path.isEmpty())
        *selectedFilter = fullNameFilter(dialog);
    return path;
}

QString FileDialog::fullNameFilter(const QFileDialog &dialog)
{
    // With the filters shown by their names alone, Qt 6.4 gives the chosen one by its name too.
    const QString chosen = dialog.selectedNameFilter();
    const QStringList filters = dialog.nameFilters();
    if (filters.contains(chosen))
        return chosen;
    // The part before " (" is compared: a chosen "Backup" finds "Backup (*.zip)". Of two filters
    // with the same name the first wins, and without a match the chosen text is returned
    // unchanged.
    for (const QString &filter : filters) {
        if (filter.section(QStringLiteral(" ("), 0, 0) == chosen)
            return filter;
    }
    return chosen;
}

void FileDialog::setPathsLeftToRight(QFileDialog &dialog)
{
    // The desktop's own dialog could not be reached to set its boxes.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // A filter's pattern such as "(*.zip)" would come out mirrored after its Persian name.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    // These are object names inside Qt's own dialog, whose widgets are there to find once the
    // native dialog is turned off above. A name that is not found is skipped.
    for (const char *name : {"lookInCombo", "fileNameEdit"}) {
        if (auto *box = dialog.findChild<QWidget *>(QLatin1String(name)))
            box->setLayoutDirection(Qt::LeftToRight);
    }
    if (auto *folder = dialog.findChild<QComboBox *>(QStringLiteral("lookInCombo"))) {
        // setStyle() does not take ownership, so the style is made a child of the box and is
        // destroyed with it.
        auto *style = new LeftToRightTextStyle;
        style->setParent(folder);
        folder->setStyle(style);
    }
}

QString FileDialog::run(QFileDialog &dialog)
{
    setPathsLeftToRight(dialog);
    // An accepted dialog without a selection counts as a cancel, which also keeps constFirst() off
    // an empty list.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}
