#pragma once

#include "core/news/NewsFetch.h"

#include <functional>

class FeedSource;
class QWidget;
struct AppContext;

// "دریافت خبرنامه های جدید": fetches the new newsletter messages. The transfer runs on a thread of
// its own while the progress window shows and the interface keeps working; each message arrives
// back on the interface thread and is stored there at once, so messages stored before a failure
// stay. Afterwards the user is told what arrived, also when nothing did; the failure that ended a
// fetch goes to the error log. A server without TLS gets the password only once the user allowed
// it for that server (asked once, the answer remembered). With no server in the settings it says
// so instead.
namespace NewsFetchCommand {

struct Result
{
    int stored = 0;
    NewsFetch::Outcome outcome;
};

// Returns the number of messages stored.
int fetch(AppContext &context, QWidget *parent);

// The fetch from the given source (the FTP client's normal place; tests give it theirs), with
// its progress window and without the closing message. `cancel` is how the progress window's
// button stops the source from another thread.
Result fetchFrom(AppContext &context, QWidget *parent, FeedSource &source,
                 const std::function<void()> &cancel);

} // namespace NewsFetchCommand
