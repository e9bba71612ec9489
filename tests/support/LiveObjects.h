#pragma once

#include <QList>
#include <QObject>
#include <QSet>

// The QObjects created and not yet destroyed while an instance lives, through the hooks that Qt
// keeps for object inspectors (qtHookData: slot 3 is called as each QObject is constructed,
// slot 4 as each is destroyed). A test of a window that must leave nothing behind makes one,
// opens and closes the window, and asks what is still there. One at a time, on the main thread.
class LiveObjects
{
public:
    LiveObjects();
    ~LiveObjects();
    LiveObjects(const LiveObjects &) = delete;
    LiveObjects &operator=(const LiveObjects &) = delete;

    // The objects still alive that are of type T.
    template <typename T> QList<T *> alive() const
    {
        QList<T *> found;
        for (QObject *object : m_alive) {
            if (T *typed = qobject_cast<T *>(object))
                found.append(typed);
        }
        return found;
    }

private:
    static void added(QObject *object);
    static void removed(QObject *object);

    QSet<QObject *> m_alive;
    quintptr m_previousAdd = 0;
    quintptr m_previousRemove = 0;
};
