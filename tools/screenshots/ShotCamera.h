#pragma once

#include <QDir>
#include <QStringList>
#include <QTimer>

#include <functional>

class QWidget;

// Takes the pictures: lets a shown window lay itself out, grabs it and writes NAME.png into the
// folder. A program that grabs windows has no user to answer a message box, so any modal window
// that comes up on its own is closed at once and named in the list of surprises.
class ShotCamera
{
public:
    explicit ShotCamera(const QString &folder);

    // Shows the window (non-modally when it is a dialog), lets it settle and saves it.
    bool shoot(QWidget *window, const QString &name);
    // Saves the window (or a part of one) as it is now, without showing it again; nothing is
    // saved, and the name counts as failed, when it is not shown.
    bool grab(QWidget *window, const QString &name);

    // Called with each window (or part) as it is grabbed, shown and laid out: the captions test
    // reads every window of the tour this way.
    using Inspector = std::function<void(QWidget *window, const QString &name)>;
    void setInspector(Inspector inspector) { m_inspector = std::move(inspector); }

    const QStringList &written() const { return m_written; }
    const QStringList &failures() const { return m_failures; }
    const QStringList &surprises() const { return m_surprises; }

private:
    static void settle();
    void closeStrayModal();

    QDir m_folder;
    QTimer m_modalGuard;
    QStringList m_written;
    QStringList m_failures;
    QStringList m_surprises;
    Inspector m_inspector;
};
