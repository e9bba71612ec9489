#include "forms/news/NewsNotice.h"

#include "core/DisplayFormat.h"
#include "core/news/Feeds.h"
#include "core/news/NewsLog.h"
#include "db/DbError.h"
#include "forms/news/FeedsWindow.h"
#include "ui/AppContext.h"
#include "ui/DisplayChoiceNotice.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QStyle>

NewsNotice::NewsNotice(AppContext &context, QWidget *parent)
    : QWidget(parent), m_context(context), m_picture(new QLabel(this)), m_label(new QLabel(this))
{
    setObjectName(QStringLiteral("NewsNotice"));
    m_picture->setObjectName(QStringLiteral("imgNewFeed"));
    m_picture->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(20, 20));
    m_label->setObjectName(QStringLiteral("lblNewFeed"));
    QFont font(QStringLiteral("Noto Sans Arabic"));
    font.setBold(true);
    m_label->setFont(font);
    for (QLabel *part : {m_picture, m_label}) {
        part->setCursor(Qt::PointingHandCursor);
        part->installEventFilter(this);
    }
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 0, 4, 0);
    layout->addWidget(m_picture);
    layout->addWidget(m_label);
    hide();
    DisplayChoiceNotice::follow(this, [this] {
        if (!isHidden())
            refresh();
    });
}

void NewsNotice::refresh()
{
    qint64 unread = 0;
    try {
        unread = Feeds::unreadCount(m_context.db);
    } catch (const DbError &error) {
        // A notice that cannot count shows nothing: it is no reason to stop the main window.
        NewsLog::append({QStringLiteral("خبرنامه: ") + error.message()});
    }
    m_label->setText(DisplayFormat::digits(Feeds::noticeText(unread)));
    setVisible(unread > 0);
}

void NewsNotice::openMessages()
{
    {
        // The inner block destroys the messages window before refresh() counts again.
        FeedsWindow messages(m_context, window());
        messages.exec();
    }
    refresh();
}

QString NewsNotice::noticeText() const
{
    // Tests this widget's own hidden flag, so the text is also returned while the main window is
    // not on screen; isVisible() would be false then.
    return isHidden() ? QString() : m_label->text();
}

bool NewsNotice::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        openMessages();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
