/*
 * Swaps its own callbacks into Qt's object hooks for the lifetime of one instance. The hooks are
 * plain functions, so they reach that instance's set through s_alive.
 */
#include "LiveObjects.h"

// Qt's object hooks, exported by Qt Core for inspectors; the private header that declares them
// is not installed.
extern Q_DECL_IMPORT quintptr qtHookData[];

namespace {

constexpr int AddQObjectHook = 3;
constexpr int RemoveQObjectHook = 4;

LiveObjects *s_current = nullptr;
QSet<QObject *> *s_alive = nullptr;

} // namespace

LiveObjects::LiveObjects()
{
    Q_ASSERT(!s_current);
    s_current = this;
    s_alive = &m_alive;
    // Kept so that the destructor can put back whatever was installed before.
    m_previousAdd = qtHookData[AddQObjectHook];
    m_previousRemove = qtHookData[RemoveQObjectHook];
    qtHookData[AddQObjectHook] = reinterpret_cast<quintptr>(&LiveObjects::added);
    qtHookData[RemoveQObjectHook] = reinterpret_cast<quintptr>(&LiveObjects::removed);
}

LiveObjects::~LiveObjects()
{
    // The hooks go back first, then the pointers they use are cleared.
    qtHookData[AddQObjectHook] = m_previousAdd;
    qtHookData[RemoveQObjectHook] = m_previousRemove;
    s_alive = nullptr;
    s_current = nullptr;
}

void LiveObjects::added(QObject *object)
{
    if (s_alive)
        s_alive->insert(object);
}

void LiveObjects::removed(QObject *object)
{
    if (s_alive)
        s_alive->remove(object);
}
