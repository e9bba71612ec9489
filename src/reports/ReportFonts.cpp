#include "reports/ReportFonts.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>

#include <cmath>

namespace ReportFonts {

namespace {

QString installedOrApplicationFamily(const QString &wanted)
{
    return QFontDatabase::families().contains(wanted) ? wanted : QGuiApplication::font().family();
}

} // namespace

QString family(ReportFont::Face face)
{
    // The font list is read once: it does not change while the program runs.
    static const QString sans = installedOrApplicationFamily(QStringLiteral("Noto Sans Arabic"));
    static const QString naskh = installedOrApplicationFamily(QStringLiteral("Noto Naskh Arabic"));
    return face == ReportFont::Face::Naskh ? naskh : sans;
}

QStringList families(ReportFont::Face face)
{
    static const QString fallback = installedOrApplicationFamily(QStringLiteral("Noto Sans"));
    return {family(face), fallback};
}

QFont font(const ReportFont &font)
{
    QFont result;
    result.setFamilies(families(font.face));
    result.setPixelSize(int(std::lround(font.pointSize * MmPerPoint * TextUnitsPerMm)));
    result.setBold(font.bold);
    // Outlines without hinting scale exactly, so a width measured here is the width painted at
    // any resolution.
    result.setHintingPreference(QFont::PreferNoHinting);
    result.setStyleStrategy(QFont::ForceOutline);
    return result;
}

} // namespace ReportFonts
