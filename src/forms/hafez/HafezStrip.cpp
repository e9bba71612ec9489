#include "forms/hafez/HafezStrip.h"

#include "core/hafez/HafezVerses.h"
#include "db/DbError.h"
#include "forms/hafez/HafezImportCommand.h"
#include "forms/hafez/HafezWindow.h"
#include "ui/AppContext.h"
#include "ui/MessageDlgRtl.h"
#include "ui/Preferences.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>

HafezStrip::HafezStrip(AppContext &context, QWidget *parent)
    : QFrame(parent), m_context(context), m_titleLabel(new QLabel(QStringLiteral("دیوان حافظ:"), this)),
      m_verseLabel(new QLabel(this))
{
    setObjectName(QStringLiteral("pHafez"));
    setLayoutDirection(Qt::RightToLeft);
    setFrameShape(QFrame::StyledPanel);
    setCursor(Qt::PointingHandCursor);
    QFont font(QStringLiteral("Noto Sans Arabic"));
    m_titleLabel->setObjectName(QStringLiteral("lblHafez"));
    QFont bold = font;
    bold.setBold(true);
    m_titleLabel->setFont(bold);
    m_verseLabel->setObjectName(QStringLiteral("lblHafezVerse"));
    m_verseLabel->setFont(font);
    m_verseLabel->setAlignment(Qt::AlignCenter);
    // Its width is the strip's, whatever the length of the line it shows.
    m_verseLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 2, 8, 2);
    layout->addWidget(m_titleLabel);
    layout->addWidget(m_verseLabel, 1);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    m_timer.setObjectName(QStringLiteral("Timer2"));
    m_timer.setInterval(FirstVerseMs);
    connect(&m_timer, &QTimer::timeout, this, &HafezStrip::showNewVerse);
    m_timer.start();
}

void HafezStrip::applyPreferences()
{
    setHidden(m_context.preferences.hideHafez);
}

void HafezStrip::showNewVerse()
{
    // The next change comes a full minute after this one, also when it follows a closed poem.
    m_timer.start(NextVerseMs);
    HafezVerses::Verse verse;
    try {
        verse = HafezVerses::pick(m_context.db, HafezVerses::randomPlace);
    } catch (const DbError &) {
        // The strip is an ornament: a failed read leaves the verse as it was.
        return;
    }
    m_poemNumber = verse.number;
    m_verse = verse.number == 0 ? EmptyText : verse.title;
    showVerse();
}

void HafezStrip::showVerse()
{
    // More characters than any screen's width holds, so that the text laid out stays short
    // whatever the table holds.
    constexpr qsizetype MostThatFit = 1000;
    m_verseLabel->setText(m_verseLabel->fontMetrics().elidedText(m_verse.left(MostThatFit), Qt::ElideRight,
                                                                 m_verseLabel->width()));
}

void HafezStrip::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    showVerse();
}

void HafezStrip::openPoem()
{
    if (m_poemNumber == 0) {
        if (MessageDlgRtl(ImportQuestion, MsgKind::Confirmation, MsgButton::Yes | MsgButton::No) ==
            MsgResult::Yes)
            HafezImportCommand::chooseAndImport(m_context, window());
    } else {
        HafezWindow poem(m_context, m_poemNumber, window());
        poem.exec();
    }
    showNewVerse();
}

QString HafezStrip::verseText() const
{
    return m_verse;
}

void HafezStrip::mouseReleaseEvent(QMouseEvent *event)
{
    // A press dragged off the strip before release does not count as a click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        openPoem();
        return;
    }
    QFrame::mouseReleaseEvent(event);
}
