#pragma once

#include <QWidget>

class QLabel;
struct AppContext;

// The main window's notice of unread newsletter messages: the picture imgNewFeed and the label
// lblNewFeed "n پیام دریافت شده دارید...", both hidden while nothing is unread. Clicking either
// opens the messages window; the notice is refreshed when that window closes.
class NewsNotice : public QWidget
{
    Q_OBJECT

public:
    explicit NewsNotice(AppContext &context, QWidget *parent = nullptr);

    // Counts the unread messages again (at start-up, after a fetch, after the messages window).
    void refresh();
    // Opens the messages window modally, then refreshes.
    void openMessages();

    // The label's text while the notice shows; empty while it is hidden.
    QString noticeText() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    AppContext &m_context;
    QLabel *m_picture;
    QLabel *m_label;
};
