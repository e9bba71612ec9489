#include "forms/charts/ChartWindowBase.h"

#include "charts/ChartImage.h"
#include "charts/ChartLook.h"
#include "core/DisplayFormat.h"
#include "ui/AppContext.h"
#include "ui/AppServices.h"
#include "ui/FileDialog.h"
#include "ui/MessageDlgRtl.h"
#include "ui/UndoNotice.h"
#include "ui/WindowActions.h"

#include <QAction>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QShowEvent>
#include <QStandardPaths>
#include <QVBoxLayout>

#include <memory>

namespace {

const QString ImageNotSavedMessage = QStringLiteral("ذخیره تصویر نمودار ممکن نشد.");
// The room the conditions and the buttons take around the chart at the default size.
constexpr int FrameHeight = 130;
constexpr int FrameWidth = 24;

QAction *commandAction(QWidget *window, const QString &name, const QString &caption,
                       const QKeySequence &shortcut)
{
    auto *action = new QAction(caption, window);
    action->setObjectName(name);
    action->setToolTip(caption);
    action->setShortcut(shortcut);
    window->addAction(action);
    return action;
}

} // namespace

ChartWindowBase::ChartWindowBase(AppContext &context, QWidget *parent)
    : QDialog(parent), m_actionClose(addStandardAction(this, QStringLiteral("ActionClose"))),
      m_actionPrint(addStandardAction(this, QStringLiteral("ActionPrint"))),
      m_actionSaveImage(commandAction(this, QStringLiteral("ActionSaveImage"), QStringLiteral("ذخیره تصویر"),
                                      QKeySequence(Qt::CTRL | Qt::Key_S))),
      m_actionCopyNumbers(commandAction(this, QStringLiteral("ActionCopyNumbers"),
                                        QStringLiteral("کپی اعداد"), QKeySequence(Qt::CTRL | Qt::Key_C))),
      m_context(context), m_conditions(new QHBoxLayout), m_view(new QChartView(this)),
      m_pricesNote(new QLabel(this))
{
    m_pricesNote->setObjectName(QStringLiteral("lblPricesNote"));
    m_pricesNote->setWordWrap(true);
    m_pricesNote->hide();
    setSizeGripEnabled(true);
    m_view->setObjectName(QStringLiteral("DBChart1"));
    m_view->setRenderHint(QPainter::Antialiasing);
    // The view starts with an empty chart of its own; setting another here would orphan it, as
    // a chart view lets go of the chart it replaces without deleting it (showChart() does).

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(addActionButton(this, QStringLiteral("btnSaveImage"), m_actionSaveImage));
    buttons->addWidget(addActionButton(this, QStringLiteral("btnPrint"), m_actionPrint));
    buttons->addWidget(addActionButton(this, QStringLiteral("btnCopyNumbers"), m_actionCopyNumbers));
    buttons->addStretch();
    buttons->addWidget(addActionButton(this, QStringLiteral("BitBtn2"), m_actionClose));

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(m_conditions);
    layout->addWidget(m_view, 1);
    layout->addWidget(m_pricesNote);
    layout->addLayout(buttons);
    resize(ChartLook::DefaultSize + QSize(FrameWidth, FrameHeight));

    connect(m_actionClose, &QAction::triggered, this, &QDialog::close);
    connect(m_actionPrint, &QAction::triggered, this, &ChartWindowBase::onPrint);
    connect(m_actionSaveImage, &QAction::triggered, this, &ChartWindowBase::onSaveImage);
    connect(m_actionCopyNumbers, &QAction::triggered, this, &ChartWindowBase::copyNumbers);
    // The keys of undo work in the window too: the chart shown must not keep rows that are gone.
    UndoNotice::follow(this, [this] {
        if (m_build)
            drawAgain();
    });
}

void ChartWindowBase::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimized window is
    // restored. Skipping them keeps the user's conditions and chart from being reset then.
    if (!event->spontaneous()) {
        m_context.services.setupFormActions(this);
        prepareToShow();
    }
}

void ChartWindowBase::showPricesNote(const QString &note)
{
    m_pricesNote->setText(DisplayFormat::digits(note));
    m_pricesNote->setVisible(!note.isEmpty());
}

void ChartWindowBase::showChart(std::function<QChart *()> build, const ChartTable &table)
{
    m_build = std::move(build);
    // Comes from the same read as the chart, so copied numbers match the picture even after the
    // conditions above it have changed.
    m_table = table;
    QChart *previous = m_view->chart();
    m_view->setChart(m_build());
    // setChart() gives the new chart to the view and releases the old one to the caller, so each
    // redraw would leak a chart without this delete.
    delete previous;
}

QImage ChartWindowBase::chartImage(qreal scale) const
{
    // A chart of its own: laying out the shown one at another size would move it in the view.
    const std::unique_ptr<QChart> chart(m_build ? m_build() : new QChart);
    // Before the first showChart() there is no builder, and calling an empty std::function would
    // throw, so an empty chart is rendered instead.
    return ChartImage::render(chart.get(), m_view->size(), scale);
}

QString ChartWindowBase::savePng(const QString &filePath) const
{
    return ChartImage::savePng(chartImage(), filePath);
}

void ChartWindowBase::printChart(QPrinter &printer) const
{
    // Three times the pixels of the screen keeps lines and text sharp on paper.
    ChartImage::print(chartImage(3), printer);
}

void ChartWindowBase::copyNumbers() const
{
    QGuiApplication::clipboard()->setText(m_table.toTsv(true));
}

void ChartWindowBase::onSaveImage()
{
    // A bare name would be proposed in whatever folder the program was started from.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    QString filePath = FileDialog::saveFileName(this, m_actionSaveImage->text(),
                                                QDir(folder).filePath(windowTitle() + QStringLiteral(".png")),
                                                QStringLiteral("PNG (*.png)"));
    if (filePath.isEmpty())
        return;
    if (!filePath.endsWith(QLatin1String(".png"), Qt::CaseInsensitive))
        filePath += QStringLiteral(".png");
    const QString failure = savePng(filePath);
    if (!failure.isEmpty())
        MessageDlgRtl(ImageNotSavedMessage + u'\n' + failure, MsgKind::Error, MsgButton::Ok);
}

void ChartWindowBase::onPrint()
{
    // The dialog writes the user's choices into this same printer object, which printChart() then
    // uses.
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() == QDialog::Accepted)
        printChart(printer);
}
