#pragma once

#include <QObject>

// Told when the file changed under the open windows: after an undo or a redo every window that
// shows data connects to restored() and reads it again, so that no window keeps a row that is
// gone or misses one that is back. A window that wrote a step itself says so through written(),
// so that the undo captions name it at once.
class UndoNotice : public QObject
{
    Q_OBJECT

public:
    static UndoNotice &instance();

    // Connects the window's reload to restored(); the connection ends with the receiver.
    template <typename Receiver, typename Reloader> static void follow(Receiver *receiver, Reloader reload)
    {
        connect(&instance(), &UndoNotice::restored, receiver, reload);
    }

    static void tellRestored() { emit instance().restored(); }
    static void tellWritten() { emit instance().written(); }

signals:
    void restored();
    void written();

private:
    UndoNotice() = default;
};
