/*
 * Holds the table of skins and puts a chosen one on the application as a style, a palette and a
 * style sheet. A skin is known by its position in the table; one further index stands for
 * following the desktop, and followedIndex() turns it into the dark or the light skin wherever a
 * look or preview is needed. apply() remembers the choice as given, so that a later change of the
 * desktop's scheme can be acted on. The desktop's palette must be kept before the first skin
 * replaces it.
 */
#include "ui/skins/SkinCatalogue.h"

#include "core/Settings.h"
#include "ui/FocusFrameStyle.h"
#include "ui/skins/IndicatorRingStyle.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleHints>

namespace {

struct Skin
{
    QString name;
    SkinLook look;
};

// The order is part of the contract: the stored setting, the preview file names and DarkLookIndex
// all refer to positions counted from 0. Moving or inserting an entry would give users another
// skin than the one they chose. The list is built on the first call and shared afterwards.
const QList<Skin> &skins()
{
    // Colours as {window, base, alternateBase, text, button, buttonText, highlight,
    // highlightedText, accent, accentText, radius, gradient}.
    static const QList<Skin> list = {
        {QStringLiteral("اپل"),
         {QColor::fromRgb(0xECECEC), QColor::fromRgb(0xFFFFFF), QColor::fromRgb(0xF3F6FA),
          QColor::fromRgb(0x1D1D1F), QColor::fromRgb(0xF7F7F7), QColor::fromRgb(0x1D1D1F),
          QColor::fromRgb(0x3B82F6), QColor::fromRgb(0xFFFFFF), QColor::fromRgb(0xD6D6DB),
          QColor::fromRgb(0x1D1D1F), 6, true}},
        {QStringLiteral("آسمان"),
         {QColor::fromRgb(0xE3F1FC), QColor::fromRgb(0xFFFFFF), QColor::fromRgb(0xEEF7FE),
          QColor::fromRgb(0x0B2A45), QColor::fromRgb(0xD4EAFB), QColor::fromRgb(0x0B2A45),
          QColor::fromRgb(0x2E8BD8), QColor::fromRgb(0xFFFFFF), QColor::fromRgb(0x1F6FB2),
          QColor::fromRgb(0xFFFFFF), 4, true}},
        {QStringLiteral("مدیا سنتر"),
         {QColor::fromRgb(0xE6EEF2), QColor::fromRgb(0xFFFFFF), QColor::fromRgb(0xEEF4F6),
          QColor::fromRgb(0x102A33), QColor::fromRgb(0xD5E3EA), QColor::fromRgb(0x102A33),
          QColor::fromRgb(0x0E7C86), QColor::fromRgb(0xFFFFFF), QColor::fromRgb(0x145A6B),
          QColor::fromRgb(0xFFFFFF), 3, true}},
        {QStringLiteral("کلاسیک"),
         {QColor::fromRgb(0xD4D0C8), QColor::fromRgb(0xFFFFFF), QColor::fromRgb(0xF2F1EC),
          QColor::fromRgb(0x000000), QColor::fromRgb(0xD4D0C8), QColor::fromRgb(0x000000),
          QColor::fromRgb(0x0A246A), QColor::fromRgb(0xFFFFFF), QColor::fromRgb(0xBDB9B0),
          QColor::fromRgb(0x000000), 0, false}},
        {QStringLiteral("شیشه ای"),
         {QColor::fromRgb(0xEAF4F7), QColor::fromRgb(0xFBFEFF), QColor::fromRgb(0xF0F8FA),
          QColor::fromRgb(0x1B3440), QColor::fromRgb(0xDDEFF4), QColor::fromRgb(0x1B3440),
          QColor::fromRgb(0x2B87A6), QColor::fromRgb(0xFFFFFF), QColor::fromRgb(0xA9D8E8),
          QColor::fromRgb(0x11303B), 8, true}},
        {QStringLiteral("مدیا سنتر تیره"),
         {QColor::fromRgb(0x17212B), QColor::fromRgb(0x0F171F), QColor::fromRgb(0x16222D),
          QColor::fromRgb(0xE6EDF3), QColor::fromRgb(0x22313F), QColor::fromRgb(0xE6EDF3),
          QColor::fromRgb(0x2BA58A), QColor::fromRgb(0xFFFFFF), QColor::fromRgb(0x0B3B4F),
          QColor::fromRgb(0xE6EDF3), 3, true}},
        {QStringLiteral("بنفشه"),
         {QColor::fromRgb(0xF1ECF7), QColor::fromRgb(0xFFFFFF), QColor::fromRgb(0xF7F3FB),
          QColor::fromRgb(0x2A1940), QColor::fromRgb(0xE4DAF1), QColor::fromRgb(0x2A1940),
          QColor::fromRgb(0x7B4FB3), QColor::fromRgb(0xFFFFFF), QColor::fromRgb(0x6A3FA0),
          QColor::fromRgb(0xFFFFFF), 5, true}},
        {QStringLiteral("شکلات"),
         {QColor::fromRgb(0xF3EBE1), QColor::fromRgb(0xFFFDF9), QColor::fromRgb(0xF8F0E6),
          QColor::fromRgb(0x3B2416), QColor::fromRgb(0xE6D3BE), QColor::fromRgb(0x3B2416),
          QColor::fromRgb(0x8B5A2B), QColor::fromRgb(0xFFFFFF), QColor::fromRgb(0x5C3A21),
          QColor::fromRgb(0xFFF3E6), 4, true}},
        {QStringLiteral("ویستا"),
         {QColor::fromRgb(0xEDF0F4), QColor::fromRgb(0xFFFFFF), QColor::fromRgb(0xF2F5F9),
          QColor::fromRgb(0x1A1A1A), QColor::fromRgb(0xE4E9EF), QColor::fromRgb(0x1A1A1A),
          QColor::fromRgb(0x1F7FE0), QColor::fromRgb(0xFFFFFF), QColor::fromRgb(0x2A3645),
          QColor::fromRgb(0xFFFFFF), 3, true}},
        {QStringLiteral("ویندوز هفت"),
         {QColor::fromRgb(0xDCE7F3), QColor::fromRgb(0xFFFFFF), QColor::fromRgb(0xEEF3FA),
          QColor::fromRgb(0x1E2B3A), QColor::fromRgb(0xE8EFF8), QColor::fromRgb(0x1E2B3A),
          QColor::fromRgb(0x3A7BD5), QColor::fromRgb(0xFFFFFF), QColor::fromRgb(0xAFCBEA),
          QColor::fromRgb(0x1E2B3A), 4, true}},
        {QStringLiteral("تیره"),
         {QColor::fromRgb(0x2B2B2B), QColor::fromRgb(0x1E1E1E), QColor::fromRgb(0x262626),
          QColor::fromRgb(0xE8E8E8), QColor::fromRgb(0x3A3A3A), QColor::fromRgb(0xE8E8E8),
          QColor::fromRgb(0xE08A1E), QColor::fromRgb(0x1E1E1E), QColor::fromRgb(0x202020),
          QColor::fromRgb(0xE8E8E8), 3, false}},
        {QStringLiteral("Kelvaro - پیشنهادی"),
         {QColor::fromRgb(0xF4F2EC), QColor::fromRgb(0xFFFFFF), QColor::fromRgb(0xF6F8F1),
          QColor::fromRgb(0x22281F), QColor::fromRgb(0xE9E6DC), QColor::fromRgb(0x22281F),
          QColor::fromRgb(0x2F7D4F), QColor::fromRgb(0xFFFFFF), QColor::fromRgb(0x2F6B47),
          QColor::fromRgb(0xFFFFFF), 4, true}},
    };
    return list;
}

// The look the follow-system choice takes from the desktop.
constexpr int DarkLookIndex = 10;
// The light side is the same skin that storedIndex() falls back on.
constexpr int LightLookIndex = SkinCatalogue::DefaultIndex;

// The choice last applied, or -1 before the first. It keeps FollowSystemIndex itself, not the skin
// that stood for it; otherwise a scheme change could not tell a followed skin from one picked by
// hand.
int g_applied = -1;
// The desktop's own palette, taken before the first skin replaces the application's.
QPalette g_desktopPalette;
// Tells a palette really taken from the desktop from the default-constructed one above.
bool g_desktopPaletteKept = false;

// Only the first call takes the palette. A later one would pick up a skin's colours and make
// desktopIsDark() judge the program instead of the desktop.
void keepDesktopPalette()
{
    if (g_desktopPaletteKept)
        return;
    g_desktopPalette = QGuiApplication::palette();
    g_desktopPaletteKept = true;
}

// Asks Qt for the scheme where it can be asked (6.5 on). An unknown scheme, or an older Qt, is
// judged by the kept window colour on a scale of 0 to 255: 0x2B2B2B has lightness 43 and counts as
// dark, 0xECECEC has 236 and counts as light.
bool desktopIsDark()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    switch (QGuiApplication::styleHints()->colorScheme()) {
    case Qt::ColorScheme::Dark:
        return true;
    case Qt::ColorScheme::Light:
        return false;
    case Qt::ColorScheme::Unknown:
        break;
    }
#endif
    keepDesktopPalette();
    return g_desktopPalette.color(QPalette::Window).lightness() < 128;
}

// Other indexes pass through unchecked, so range checking is left to the callers.
int followedIndex(int index)
{
    if (index != SkinCatalogue::FollowSystemIndex)
        return index;
    return desktopIsDark() ? DarkLookIndex : LightLookIndex;
}

// Every skin is drawn by Fusion, with indicators whose edges are seen, under the program's focus
// frame. The style is made once: the
// application's style, seen through the style sheet's own wrapper, cannot tell what is under it,
// so the one made here is remembered (the application deletes it when another replaces it).
QPointer<FocusFrameStyle> g_fusion;

void useFusion()
{
    // The pointer turns null by itself when the style is deleted, and the next apply() then makes
    // a new one. While it lives, changing skins leaves the style alone.
    if (g_fusion)
        return;
    g_fusion = new FocusFrameStyle;
    // Each proxy owns the style beneath it, so deleting the outermost one frees all three.
    g_fusion->setBaseStyle(new IndicatorRingStyle(QStyleFactory::create(QStringLiteral("Fusion"))));
    QApplication::setStyle(g_fusion);
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
// While the follow-system choice is in force, a change of the desktop's scheme changes the skin.
void followSchemeChanges()
{
    // apply() comes back here each time the follow-system choice is applied, also from the
    // callback below. Without this flag every pass would add a connection, and one scheme change
    // would apply the skin several times.
    static bool connected = false;
    if (connected)
        return;
    connected = true;
    QObject::connect(QGuiApplication::styleHints(), &QStyleHints::colorSchemeChanged, qApp, [] {
        // The connection outlasts the choice, so a skin picked by hand since then must be left as
        // it is.
        if (g_applied == SkinCatalogue::FollowSystemIndex)
            SkinCatalogue::apply(SkinCatalogue::FollowSystemIndex);
    });
}
#endif

} // namespace

namespace SkinCatalogue {

// Names come in index order, with the follow-system choice after the last skin, so a row in a list
// of these names can serve as the index.
QStringList names()
{
    QStringList result;
    for (const Skin &skin : skins())
        result << skin.name;
    result << QStringLiteral("پیروی از سیستم");
    return result;
}

// The index must be a skin's position or FollowSystemIndex, since at() does not accept a position
// outside the list.
SkinLook look(int index)
{
    return skins().at(followedIndex(index)).look;
}

// The number is padded to two digits: index 3 gives skin03.png. Following a dark desktop gives
// skin10.png, the preview of the skin that would be used now.
QString previewPath(int index)
{
    return QStringLiteral(":/skins/skin%1.png").arg(followedIndex(index), 2, 10, QLatin1Char('0'));
}

// An index out of range returns false before anything is touched, leaving the skin in force.
bool apply(int index)
{
    if (index < 0 || index >= ChoiceCount)
        return false;
    // Has to come before setPalette() below, after which the desktop's colours can no longer be
    // read from the application.
    keepDesktopPalette();
    // Resolved once, so the palette and the style sheet come from the same skin even when the
    // desktop is being followed.
    const SkinLook chosen = look(index);
    useFusion();
    QApplication::setPalette(chosen.palette());
    qApp->setStyleSheet(chosen.styleSheet());
    g_applied = index;
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    // Listening starts only when following is first chosen. Before Qt 6.5 the desktop is looked at
    // only when the choice is applied.
    if (index == FollowSystemIndex)
        followSchemeChanges();
#endif
    return true;
}

int appliedIndex()
{
    return g_applied;
}

// Text that is no number, or a number out of range, gives DefaultIndex. The ok flag is needed
// because toInt() returns 0 on failure, which is also the first skin's index; " 3 " is trimmed and
// gives 3.
int storedIndex()
{
    bool ok = false;
    const int index = Settings::stored(Settings::Key::Theme).trimmed().toInt(&ok);
    return ok && index >= 0 && index < ChoiceCount ? index : DefaultIndex;
}

void applyStored()
{
    apply(storedIndex());
}

} // namespace SkinCatalogue
