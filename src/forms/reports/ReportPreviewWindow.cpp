/*
 * Shows finished report pages in a scroll area and drives paging, zoom, search, printing and PDF
 * output from one set of actions shared by the keys and the tool bar. The pages never change after
 * construction; what moves is the current page, the fit mode and the search hit. The scroll bar
 * and m_currentPage feed each other: showPage moves the bar, and a moved bar sets the page through
 * onScrolled. An undo or redo closes the window with ReadAgainResult, so that the caller can build
 * new pages.
 */
#include "forms/reports/ReportPreviewWindow.h"

#include "core/DisplayFormat.h"
#include "core/SearchKey.h"
#include "forms/reports/ReportPageView.h"
#include "reports/ReportPainter.h"
#include "reports/ReportPdfWriter.h"
#include "ui/AppContext.h"
#include "ui/AppServices.h"
#include "ui/DisplayChoiceNotice.h"
#include "ui/FileDialog.h"
#include "ui/MessageDlgRtl.h"
#include "ui/SpinBoxDigits.h"
#include "ui/UndoNotice.h"
#include "ui/WindowActions.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStandardPaths>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Zooming in multiplies by this and zooming out divides by it, so one step each way returns to the
// same zoom unless a limit cut one of them short.
constexpr double ZoomStep = 1.25;
constexpr double MinimumZoom = 0.5; // pixels per millimetre
constexpr double MaximumZoom = 16.0;
// The grey margin the page view keeps around a page, as ReportPageView draws it.
constexpr int PageGapPixels = 12;

QAction *commandAction(QWidget *window, const QString &name, const QString &caption, const QKeySequence &key)
{
    auto *action = new QAction(caption, window);
    action->setObjectName(name);
    action->setShortcut(key);
    action->setToolTip(caption + QStringLiteral(" (") + key.toString(QKeySequence::NativeText) + u')');
    // Adding the action to the window itself keeps its key working even where no button shows it.
    window->addAction(action);
    return action;
}

// The margins are zero so that the page layout covers the whole sheet.
QPageLayout a4Layout(PageOrientation orientation)
{
    return QPageLayout(QPageSize(QPageSize::A4),
                       orientation == PageOrientation::Portrait ? QPageLayout::Portrait
                                                                : QPageLayout::Landscape,
                       QMarginsF(0, 0, 0, 0));
}

} // namespace

ReportPreviewWindow::ReportPreviewWindow(AppContext &context, ReportPages pages, const QString &reportName,
                                         QWidget *parent)
    : QDialog(parent), m_context(context), m_pages(std::move(pages)), m_reportName(reportName)
{
    setObjectName(QStringLiteral("frmReportPreview"));
    setWindowTitle(reportName);
    setLayoutDirection(Qt::RightToLeft);
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setWindowState(windowState() | Qt::WindowMaximized);

    // Home and End turn to the first and last page, as in any page viewer; the find box keeps
    // them for its text, since a focused line edit takes its editing keys before any shortcut.
    m_actionFirstPage = commandAction(this, QStringLiteral("actionFirstPage"), QStringLiteral("صفحه اول"),
                                      QKeySequence(Qt::Key_Home));
    // setShortcuts replaces the key commandAction set, so Home has to be listed again. The tooltip
    // was built earlier and names only the first key.
    m_actionFirstPage->setShortcuts({QKeySequence(Qt::Key_Home), QKeySequence(Qt::CTRL | Qt::Key_Home)});
    m_actionPriorPage = commandAction(this, QStringLiteral("actionPriorPage"), QStringLiteral("صفحه قبل"),
                                      QKeySequence(Qt::Key_PageUp));
    m_actionNextPage = commandAction(this, QStringLiteral("actionNextPage"), QStringLiteral("صفحه بعد"),
                                     QKeySequence(Qt::Key_PageDown));
    m_actionLastPage = commandAction(this, QStringLiteral("actionLastPage"), QStringLiteral("صفحه آخر"),
                                     QKeySequence(Qt::Key_End));
    m_actionLastPage->setShortcuts({QKeySequence(Qt::Key_End), QKeySequence(Qt::CTRL | Qt::Key_End)});
    m_actionZoomIn = commandAction(this, QStringLiteral("actionZoomIn"), QStringLiteral("بزرگ نمایی"),
                                   QKeySequence(Qt::CTRL | Qt::Key_Equal));
    m_actionZoomOut = commandAction(this, QStringLiteral("actionZoomOut"), QStringLiteral("کوچک نمایی"),
                                    QKeySequence(Qt::CTRL | Qt::Key_Minus));
    m_actionPageWidth = commandAction(this, QStringLiteral("actionPageWidth"), QStringLiteral("عرض صفحه"),
                                      QKeySequence(Qt::CTRL | Qt::Key_1));
    m_actionWholePage = commandAction(this, QStringLiteral("actionWholePage"), QStringLiteral("کل صفحه"),
                                      QKeySequence(Qt::CTRL | Qt::Key_2));
    // Find, print and close are standard actions: setupFormActions gives them their captions
    // and keys (Ctrl+F, Ctrl+P).
    m_actionFind = addStandardAction(this, QStringLiteral("ActionFind"));
    m_actionFindNext = commandAction(this, QStringLiteral("actionFindNext"), QStringLiteral("بعدی"),
                                     QKeySequence(Qt::Key_F3));
    m_actionFindPrior = commandAction(this, QStringLiteral("actionFindPrior"), QStringLiteral("قبلی"),
                                      QKeySequence(Qt::SHIFT | Qt::Key_F3));
    m_actionPrint = addStandardAction(this, QStringLiteral("ActionPrint"));
    m_actionSavePdf = commandAction(this, QStringLiteral("actionSavePdf"), QStringLiteral("ذخیره PDF"),
                                    QKeySequence(Qt::CTRL | Qt::Key_S));
    m_actionClose = addStandardAction(this, QStringLiteral("ActionClose"));

    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setObjectName(QStringLiteral("ScrollBox"));
    m_scrollArea->setBackgroundRole(QPalette::Dark);
    m_scrollArea->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // The view keeps a reference, not a copy, so it must get the member m_pages; the constructor's
    // parameter has been moved from by now.
    m_view = new ReportPageView(m_pages);
    m_scrollArea->setWidget(m_view);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // buildToolBar puts the actions on the bar and creates the page box, the count label and the
    // find box. It must therefore run after the actions exist and before the connections below,
    // which use those widgets.
    layout->addWidget(buildToolBar());
    layout->addWidget(m_scrollArea, 1);

    connect(m_actionFirstPage, &QAction::triggered, this, &ReportPreviewWindow::showFirstPage);
    connect(m_actionPriorPage, &QAction::triggered, this, &ReportPreviewWindow::showPriorPage);
    connect(m_actionNextPage, &QAction::triggered, this, &ReportPreviewWindow::showNextPage);
    connect(m_actionLastPage, &QAction::triggered, this, &ReportPreviewWindow::showLastPage);
    connect(m_actionZoomIn, &QAction::triggered, this, &ReportPreviewWindow::zoomIn);
    connect(m_actionZoomOut, &QAction::triggered, this, &ReportPreviewWindow::zoomOut);
    connect(m_actionPageWidth, &QAction::triggered, this, &ReportPreviewWindow::fitPageWidth);
    connect(m_actionWholePage, &QAction::triggered, this, &ReportPreviewWindow::fitWholePage);
    connect(m_actionFind, &QAction::triggered, this, [this] {
        m_findEdit->setFocus();
        m_findEdit->selectAll();
    });
    connect(m_actionFindNext, &QAction::triggered, this, [this] { findNext(m_findEdit->text()); });
    connect(m_actionFindPrior, &QAction::triggered, this, [this] { findPrior(m_findEdit->text()); });
    // Enter goes through the action, so it takes the same path as F3 and the button.
    connect(m_findEdit, &QLineEdit::returnPressed, m_actionFindNext, &QAction::trigger);
    connect(m_findEdit, &QLineEdit::textChanged, this, [this] {
        // A new text starts from the page on view.
        m_hitPage = -1;
        // Both halves of the hit are cleared with the highlight, since an item index found for the
        // old text would mean nothing for the new one.
        m_hitItem = -1;
        m_view->setHighlight(-1, {});
    });
    connect(m_actionPrint, &QAction::triggered, this, &ReportPreviewWindow::onPrint);
    connect(m_actionSavePdf, &QAction::triggered, this, &ReportPreviewWindow::onSavePdf);
    connect(m_actionClose, &QAction::triggered, this, &QDialog::reject);
    // ReadAgainResult is 2, which keeps it apart from QDialog's Rejected (0) and Accepted (1).
    UndoNotice::follow(this, [this] { done(ReadAgainResult); });
    connect(m_scrollArea->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &ReportPreviewWindow::onScrolled);
    connect(m_pageBox, &QSpinBox::valueChanged, this, [this](int page) {
        // Only a number the user entered turns the page; updatePageControls raises the flag while
        // it writes the box itself. The box counts from 1 and showPage from 0.
        if (!m_updatingPageBox)
            showPage(page - 1);
    });
    // Sets the count label and the enabled state of the paging actions for page 0, before any
    // scrolling has happened.
    updatePageControls();
    DisplayChoiceNotice::follow(this, &ReportPreviewWindow::updatePageControls);
}

QToolBar *ReportPreviewWindow::buildToolBar()
{
    auto *bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("ToolBar"));
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    bar->addAction(m_actionPrint);
    bar->addAction(m_actionSavePdf);
    bar->addSeparator();
    bar->addAction(m_actionFirstPage);
    bar->addAction(m_actionPriorPage);
    m_pageBox = new QSpinBox(bar);
    useChosenDigits(m_pageBox);
    m_pageBox->setObjectName(QStringLiteral("edtPage"));
    // A report without pages still gets the range 1 to 1.
    m_pageBox->setRange(1, std::max(m_pages.count(), 1));
    m_pageBox->setButtonSymbols(QAbstractSpinBox::NoButtons);
    // Room for a long report's page numbers from the start: the range grows as pages are laid out.
    m_pageBox->setMinimumWidth(m_pageBox->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12);
    // Without this, typing 12 would turn to page 1 on the first digit. Now the value is reported
    // once, on Enter or when the box loses focus.
    m_pageBox->setKeyboardTracking(false);
    bar->addWidget(new QLabel(QStringLiteral(" صفحه "), bar));
    bar->addWidget(m_pageBox);
    m_pageCountLabel = new QLabel(bar);
    m_pageCountLabel->setObjectName(QStringLiteral("lblPageCount"));
    bar->addWidget(m_pageCountLabel);
    bar->addAction(m_actionNextPage);
    bar->addAction(m_actionLastPage);
    bar->addSeparator();
    bar->addAction(m_actionZoomIn);
    bar->addAction(m_actionZoomOut);
    bar->addAction(m_actionPageWidth);
    bar->addAction(m_actionWholePage);
    bar->addSeparator();
    m_findEdit = new QLineEdit(bar);
    m_findEdit->setObjectName(QStringLiteral("edtFind"));
    m_findEdit->setPlaceholderText(QStringLiteral("جستجو در گزارش"));
    m_findEdit->setClearButtonEnabled(true);
    m_findEdit->setMaximumWidth(220);
    bar->addWidget(m_findEdit);
    bar->addAction(m_actionFindNext);
    bar->addAction(m_actionFindPrior);
    bar->addSeparator();
    bar->addAction(m_actionClose);
    return bar;
}

// The fit is made after the base class has handled the event, because it depends on the size of
// the viewport. Later size changes reach applyFit through resizeEvent.
void ReportPreviewWindow::showEvent(QShowEvent *event)
{
    m_context.services.setupFormActions(this);
    QDialog::showEvent(event);
    applyFit();
}

void ReportPreviewWindow::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    applyFit();
}

// All zoom changes end here. The fit mode is stored with the zoom: Fit::None, passed by zoomIn and
// zoomOut, makes applyFit do nothing on later resizes, so a zoom set by hand survives them.
void ReportPreviewWindow::applyZoom(double pixelsPerMm, Fit fit)
{
    m_fit = fit;
    // The page is remembered first, because a new zoom can move the scroll bar, and onScrolled
    // would then overwrite m_currentPage before showPage returns to it.
    const int page = m_currentPage;
    m_view->setZoom(std::clamp(pixelsPerMm, MinimumZoom, MaximumZoom));
    showPage(page);
}

void ReportPreviewWindow::applyFit()
{
    // The view's margin is taken off on both sides, 24 pixels in each direction.
    const QSize room = m_scrollArea->viewport()->size() - QSize(2 * PageGapPixels, 2 * PageGapPixels);
    const QSizeF paper = m_pages.pageSizeMm;
    // An empty paper size would mean dividing by zero below, and a viewport smaller than the
    // margins would give a zoom of zero or less. The old zoom stays until a later resize brings
    // usable sizes.
    if (paper.isEmpty() || room.width() <= 0 || room.height() <= 0)
        return;
    if (m_fit == Fit::PageWidth) {
        // Leave room for the vertical scroll bar, which a page wider than the view brings.
        const int bar = m_scrollArea->verticalScrollBar()->isVisible()
                            ? 0
                            : m_scrollArea->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        // A visible bar is already missing from the viewport's width, so only a hidden one is
        // subtracted. With a viewport 1024 pixels wide, a hidden bar of 16 and paper 210 mm wide,
        // the zoom is (1024 - 24 - 16) / 210, about 4.69 pixels per millimetre.
        applyZoom((room.width() - bar) / paper.width(), Fit::PageWidth);
    } else if (m_fit == Fit::WholePage) {
        // The smaller ratio makes both sides fit: room of 840 by 600 pixels for paper of 210 by
        // 297 mm gives 4 and about 2.02, so 2.02 is used.
        applyZoom(std::min(room.width() / paper.width(), room.height() / paper.height()), Fit::WholePage);
    }
}

void ReportPreviewWindow::zoomIn()
{
    applyZoom(m_view->zoom() * ZoomStep, Fit::None);
}

void ReportPreviewWindow::zoomOut()
{
    applyZoom(m_view->zoom() / ZoomStep, Fit::None);
}

void ReportPreviewWindow::fitPageWidth()
{
    // applyFit reads the mode, so it must be set first. If there is no room to fit yet, the mode
    // stays and takes effect at the next resize.
    m_fit = Fit::PageWidth;
    applyFit();
}

void ReportPreviewWindow::fitWholePage()
{
    m_fit = Fit::WholePage;
    applyFit();
}

// Turns to a page, counted from 0. Callers may pass one step too far, such as -1 from
// showPriorPage on the first page, because the number is clamped to the report.
void ReportPreviewWindow::showPage(int page)
{
    if (m_pages.count() == 0)
        return;
    m_currentPage = std::clamp(page, 0, m_pages.count() - 1);
    // The margin above the page stays in sight, and onScrolled adds the same amount back: a page
    // starting at 1000 puts the bar at 988, and 988 + 12 finds that page again. If the bar moves,
    // onScrolled runs before setValue returns and sets m_currentPage from the position reached.
    m_scrollArea->verticalScrollBar()->setValue(m_view->pageRect(m_currentPage).top() - PageGapPixels);
    // Needed even though onScrolled does the same, since a bar that was already at this value
    // sends no signal.
    updatePageControls();
}

void ReportPreviewWindow::onScrolled()
{
    // The page whose top part is on view is the current one.
    m_currentPage = m_view->pageAt(m_scrollArea->verticalScrollBar()->value() + PageGapPixels);
    updatePageControls();
}

void ReportPreviewWindow::updatePageControls()
{
    // Writing the box emits valueChanged. Without the flag, scrolling onto another page would call
    // showPage and snap the view to that page's top.
    m_updatingPageBox = true;
    m_pageBox->setValue(m_currentPage + 1);
    m_updatingPageBox = false;
    m_pageCountLabel->setText(
        DisplayFormat::digits(QStringLiteral(" از ") + QString::number(m_pages.count()) + u' '));
    const bool atFirst = m_currentPage <= 0;
    // With no pages, 0 <= 0 and 0 >= -1 both hold, so all four paging actions are disabled.
    const bool atLast = m_currentPage >= m_pages.count() - 1;
    m_actionFirstPage->setEnabled(!atFirst);
    m_actionPriorPage->setEnabled(!atFirst);
    m_actionNextPage->setEnabled(!atLast);
    m_actionLastPage->setEnabled(!atLast);
}

bool ReportPreviewWindow::findNext(const QString &text)
{
    return find(text, true);
}

bool ReportPreviewWindow::findPrior(const QString &text)
{
    return find(text, false);
}

// Collects the hits anew on each call and picks the neighbour of the current position in the given
// direction, wrapping at the ends. Blank text returns false with no message and leaves the shown
// hit alone.
bool ReportPreviewWindow::find(const QString &text, bool forward)
{
    if (text.trimmed().isEmpty())
        return false;
    // Every text item in reading order: page by page, item by item.
    QList<std::pair<int, int>> hits;
    // The loops append the pairs in ascending order, page first and item second, which the binary
    // searches below rely on.
    for (int page = 0; page < m_pages.count(); ++page) {
        const QList<ReportItem> &items = m_pages.pages.at(page).items;
        for (int item = 0; item < items.size(); ++item) {
            if (items.at(item).kind == ReportItem::Kind::Text && searchKeyContains(items.at(item).text, text))
                hits.append({page, item});
        }
    }
    if (hits.isEmpty()) {
        // The hit is forgotten before the message, so the next search starts from the page on
        // view.
        m_hitPage = -1;
        m_hitItem = -1;
        m_view->setHighlight(-1, {});
        MessageDlgRtl(NotFoundMessage, MsgKind::Information, MsgButton::Ok);
        return false;
    }
    // From the hit shown, or from the page on view when there is none yet.
    const std::pair<int, int> from =
        m_hitPage >= 0 ? std::pair(m_hitPage, m_hitItem) : std::pair(m_currentPage, -1);
    // Take hits (0,4), (2,1) and (2,7). From the shown hit (2,1), forward gives (2,7) and backward
    // gives (0,4); from (2,7), forward wraps to (0,4). With no hit shown and page 2 on view, the
    // start is (2,-1), which sorts before every item of that page, so forward gives (2,1).
    qsizetype index = -1;
    if (forward) {
        // upper_bound passes over the hit already shown; lower_bound would return it again.
        const auto next = std::upper_bound(hits.begin(), hits.end(), from);
        index = next == hits.end() ? 0 : next - hits.begin();
    } else {
        const auto next = std::lower_bound(hits.begin(), hits.end(), from);
        // lower_bound lands on the shown hit or the first one after the start, so the entry before
        // it is the previous hit. At the very beginning it wraps to the last.
        index = next == hits.begin() ? hits.size() - 1 : (next - hits.begin()) - 1;
    }
    showHit(hits.at(index).first, hits.at(index).second);
    return true;
}

// Records the hit as the start of the next search, then highlights it and scrolls to it. If the
// scrolling moves the vertical bar, the current page follows through onScrolled.
void ReportPreviewWindow::showHit(int page, int item)
{
    m_hitPage = page;
    m_hitItem = item;
    const QRectF rect = m_pages.pages.at(page).items.at(item).rect;
    m_view->setHighlight(page, rect);
    const QRect onView = m_view->mapFromPage(page, rect);
    // ensureVisible takes a centre point and margins around it. Half the item's size plus 40 or 60
    // pixels brings in the whole item with some space about it.
    m_scrollArea->ensureVisible(onView.center().x(), onView.center().y(), onView.width() / 2 + 40,
                                onView.height() / 2 + 60);
}

bool ReportPreviewWindow::printTo(QPagedPaintDevice &device, int first, int last, int copies) const
{
    return ReportPainter::paintPages(device, m_pages, first, last, copies);
}

void ReportPreviewWindow::onPrint()
{
    QPrinter printer(QPrinter::HighResolution);
    // The layout is set before the dialog opens, so the dialog starts from the report's
    // orientation.
    printer.setPageLayout(a4Layout(m_pages.orientation));
    // Full page mode puts the painter's origin at the corner of the sheet instead of the corner of
    // the printable area.
    printer.setFullPage(true);
    printer.setDocName(m_reportName);
    QPrintDialog dialog(&printer, this);
    // The dialog counts pages from 1, while printTo counts from 0.
    dialog.setMinMax(1, m_pages.count());
    dialog.setOptions(QAbstractPrintDialog::PrintPageRange | QAbstractPrintDialog::PrintCollateCopies |
                      QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintCurrentPage);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The whole report is the default, and the two branches narrow it. A range of 3 to 5 in the
    // dialog becomes 2 to 4 here.
    int first = 0;
    int last = m_pages.count() - 1;
    if (printer.printRange() == QPrinter::PageRange) {
        first = printer.fromPage() - 1;
        last = printer.toPage() - 1;
    } else if (printer.printRange() == QPrinter::CurrentPage) {
        first = last = m_currentPage;
    }
    // A printer that makes copies itself gets the pages once. For others the count is passed on to
    // the painter: three copies arrive as 3.
    const int copies = printer.supportsMultipleCopies() ? 1 : printer.copyCount();
    if (!printTo(printer, first, last, copies))
        MessageDlgRtl(QStringLiteral("چاپ گزارش ممکن نشد."), MsgKind::Error, MsgButton::Ok);
}

bool ReportPreviewWindow::saveAsPdf(const QString &filePath)
{
    // The writer returns the reason for a failure, and an empty string means the file was written.
    const QString failure = ReportPdfWriter::write(m_pages, filePath, m_reportName);
    if (failure.isEmpty())
        return true;
    MessageDlgRtl(
        QStringLiteral("فایل «%1» نوشته نشد (%2).").arg(QDir::toNativeSeparators(filePath), failure),
        MsgKind::Error, MsgButton::Ok);
    return false;
}

void ReportPreviewWindow::onSavePdf()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QString path = FileDialog::saveFileName(this, m_actionSavePdf->text(),
                                            QDir(folder).filePath(m_reportName + QStringLiteral(".pdf")),
                                            QStringLiteral("PDF (*.pdf)"));
    // An empty path means the dialog was cancelled.
    if (path.isEmpty())
        return;
    // A name typed as "report" becomes "report.pdf", while "REPORT.PDF" is kept as it is.
    if (!path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        path += QStringLiteral(".pdf");
    saveAsPdf(path);
}
