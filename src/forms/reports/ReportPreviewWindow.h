#pragma once

#include "reports/ReportPages.h"

#include <QDialog>
#include <QList>

class QAction;
class QLabel;
class QLineEdit;
class QPagedPaintDevice;
class QScrollArea;
class QSpinBox;
class QToolBar;
class ReportPageView;
struct AppContext;

// The preview of a laid-out report: opens maximised with the page width filling the window,
// zooms in and out or shows whole pages, moves page by page (first, previous, next, last, or a
// typed page number), finds text (Ctrl+F, then Enter or F3 for the next hit and Shift+F3 for the
// previous one) and shows each hit highlighted, prints through the print dialog (page range and
// copies) and saves the pages as a PDF file. Every command has a key.
class ReportPreviewWindow : public QDialog
{
    Q_OBJECT

public:
    // "یافت نشد", shown when the text is nowhere in the report.
    static inline const QString NotFoundMessage = QStringLiteral("یافت نشد");
    // What exec() returns when an undo or a redo changed the data under the pages: the report
    // window lays them out again from the data as it is now.
    static constexpr int ReadAgainResult = 2;

    ReportPreviewWindow(AppContext &context, ReportPages pages, const QString &reportName,
                        QWidget *parent = nullptr);

    const ReportPages &pages() const { return m_pages; }
    ReportPageView *pageView() const { return m_view; }

    // The page the view shows at its top (0-based).
    int currentPage() const { return m_currentPage; }
    void showPage(int page);
    void showFirstPage() { showPage(0); }
    void showPriorPage() { showPage(m_currentPage - 1); }
    void showNextPage() { showPage(m_currentPage + 1); }
    void showLastPage() { showPage(m_pages.count() - 1); }

    void zoomIn();
    void zoomOut();
    void fitPageWidth();
    void fitWholePage();

    // Finds the text from the hit after (or before) the current one, wrapping round; shows the
    // not-found message when it is nowhere. Returns whether a hit is shown.
    bool findNext(const QString &text);
    bool findPrior(const QString &text);
    // The hit shown: its page and the item's index on it; page -1 for none.
    int hitPage() const { return m_hitPage; }
    int hitItem() const { return m_hitItem; }

    // Paints pages first to last (0-based) on a printer or PDF writer.
    bool printTo(QPagedPaintDevice &device, int first, int last, int copies = 1) const;
    // Writes the whole report to the file; a failure shows its message.
    bool saveAsPdf(const QString &filePath);

    QAction *actionFirstPage() const { return m_actionFirstPage; }
    QAction *actionPriorPage() const { return m_actionPriorPage; }
    QAction *actionNextPage() const { return m_actionNextPage; }
    QAction *actionLastPage() const { return m_actionLastPage; }
    QAction *actionZoomIn() const { return m_actionZoomIn; }
    QAction *actionZoomOut() const { return m_actionZoomOut; }
    QAction *actionPageWidth() const { return m_actionPageWidth; }
    QAction *actionWholePage() const { return m_actionWholePage; }
    QAction *actionFind() const { return m_actionFind; }
    QAction *actionFindNext() const { return m_actionFindNext; }
    QAction *actionFindPrior() const { return m_actionFindPrior; }
    QAction *actionPrint() const { return m_actionPrint; }
    QAction *actionSavePdf() const { return m_actionSavePdf; }
    QAction *actionClose() const { return m_actionClose; }

private:
    QAction *m_actionFirstPage = nullptr;
    QAction *m_actionPriorPage = nullptr;
    QAction *m_actionNextPage = nullptr;
    QAction *m_actionLastPage = nullptr;
    QAction *m_actionZoomIn = nullptr;
    QAction *m_actionZoomOut = nullptr;
    QAction *m_actionPageWidth = nullptr;
    QAction *m_actionWholePage = nullptr;
    QAction *m_actionFind = nullptr;
    QAction *m_actionFindNext = nullptr;
    QAction *m_actionFindPrior = nullptr;
    QAction *m_actionPrint = nullptr;
    QAction *m_actionSavePdf = nullptr;
    QAction *m_actionClose = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    enum class Fit
    {
        None,
        PageWidth,
        WholePage,
    };
    QToolBar *buildToolBar();
    void applyZoom(double pixelsPerMm, Fit fit);
    void applyFit();
    void onScrolled();
    void updatePageControls();
    bool find(const QString &text, bool forward);
    void showHit(int page, int item);
    void onPrint();
    void onSavePdf();

    AppContext &m_context;
    const ReportPages m_pages;
    QString m_reportName;
    QScrollArea *m_scrollArea;
    ReportPageView *m_view;
    QSpinBox *m_pageBox;
    QLabel *m_pageCountLabel;
    QLineEdit *m_findEdit;
    Fit m_fit = Fit::PageWidth;
    int m_currentPage = 0;
    int m_hitPage = -1;
    int m_hitItem = -1;
    bool m_updatingPageBox = false;
};
