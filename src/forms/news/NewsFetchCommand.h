#pragma once

#include <functional>

class FeedSource;
class QWidget;
struct AppContext;
struct NewsSettings;

// "دریافت خبرنامه های جدید": fetches the new newsletter messages. The transfer runs on a thread of
// its own while the progress window shows and the interface keeps working; each message arrives
// back on the interface thread and is stored there at once, so messages stored before a failure
// stay. Failures and cancelling end the fetch without a message box; each skipped name and the
// failure go to the error log. With no server in the settings it says so instead.
namespace NewsFetchCommand {

// Returns the number of messages stored.
int fetch(AppContext &context, QWidget *parent);

// The fetch from the given source (the FTP client's normal place; tests give it theirs).
// `cancel` is how the progress window's button stops the source from another thread.
int fetchFrom(AppContext &context, QWidget *parent, FeedSource &source, const std::function<void()> &cancel);

} // namespace NewsFetchCommand
