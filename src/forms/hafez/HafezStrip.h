#pragma once

#include <QFrame>
#include <QTimer>

class QLabel;
struct AppContext;

// pHafez, the strip across the top of the ledger: "دیوان حافظ:" at its right end and the line of a
// poem drawn at random, changed by its timer half a second after it is made and then every
// minute (also while hidden). Clicking it opens the whole poem, and a new verse is drawn when
// that window closes. While no Divan has been imported it says so, and a click offers the import.
class HafezStrip : public QFrame
{
    Q_OBJECT

public:
    static constexpr int FirstVerseMs = 500;
    static constexpr int NextVerseMs = 60000;

    static inline const QString EmptyText =
        QStringLiteral("متن دیوان بارگذاری نشده است؛ برای بارگذاری کلیک کنید.");
    static inline const QString ImportQuestion =
        QStringLiteral("متن دیوان حافظ هنوز بارگذاری نشده است. آیا مایلید فایل آن را بارگذاری کنید؟");

    explicit HafezStrip(AppContext &context, QWidget *parent = nullptr);

    // Hidden while the Hafez preference says so; run at start-up and after the settings are saved.
    void applyPreferences();
    // Draws a verse and shows it (the timer's tick).
    void showNewVerse();
    // What a click does: the poem window, or the offer to import.
    void openPoem();

    int poemNumber() const { return m_poemNumber; }
    // The whole line of the poem shown, however much of it fits.
    QString verseText() const;
    const QTimer &timer() const { return m_timer; }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // The verse cut to the strip's width: the strip follows the window, never the other way.
    void showVerse();

    AppContext &m_context;
    QLabel *m_titleLabel;
    QLabel *m_verseLabel;
    QTimer m_timer;
    int m_poemNumber = 0;
    QString m_verse;
};
