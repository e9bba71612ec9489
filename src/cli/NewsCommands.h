#pragma once

class CommandRegistry;

// fetch-news: the newsletter fetch of the window's menu, with the same settings, checks and
// error-log lines; prints how many new messages were stored. It takes the instance lock, so it
// refuses while the window is open.
void registerNewsCommands(CommandRegistry &registry);
