#include "ShotCamera.h"

#include <QApplication>
#include <QDialog>
#include <QPixmap>
#include <QWidget>

ShotCamera::ShotCamera(const QString &folder) : m_folder(folder)
{
    m_modalGuard.setInterval(50);
    QObject::connect(&m_modalGuard, &QTimer::timeout, [this] { closeStrayModal(); });
    m_modalGuard.start();
}

bool ShotCamera::shoot(QWidget *window, const QString &name)
{
    // A dialog shown by exec() would hold the program until someone answered it.
    if (auto *dialog = qobject_cast<QDialog *>(window))
        dialog->setModal(false);
    window->show();
    window->activateWindow();
    return grab(window, name);
}

bool ShotCamera::grab(QWidget *window, const QString &name)
{
    settle();
    const QString path = m_folder.filePath(name + QStringLiteral(".png"));
    if (!window || !window->isVisible()) {
        m_failures << name;
        return false;
    }
    if (m_inspector)
        m_inspector(window, name);
    // A part is cut out of its window's picture, so that it keeps the background it is seen on.
    QWidget *whole = window->window();
    const QRect area =
        window == whole ? whole->rect() : QRect(window->mapTo(whole, QPoint(0, 0)), window->size());
    if (whole->grab(area).save(path)) {
        m_written << path;
        return true;
    }
    m_failures << name;
    return false;
}

void ShotCamera::settle()
{
    // Layouts, posted resizes and the first paint each take a round of the event loop.
    for (int round = 0; round < 5; ++round) {
        QCoreApplication::sendPostedEvents();
        QApplication::processEvents();
    }
}

void ShotCamera::closeStrayModal()
{
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal)
        return;
    m_surprises << QStringLiteral("%1 (%2)").arg(modal->windowTitle(), modal->objectName());
    modal->close();
}
