/*
 * Turns the few colours of a look into a full palette and a style sheet, deriving the missing
 * shades by mixing two known colours. The palette serves what the style paints itself; the sheet
 * covers menu bar, status bar, headers, group boxes, buttons and tabs. Both are worked out from
 * the look's fields on each call and change nothing in it, so a changed field shows only after
 * they are built and applied again.
 */
#include "ui/skins/SkinLook.h"

namespace {
// The colour part of the way from `from` to `to` (0: from, 1: to).
QColor mix(const QColor &from, const QColor &to, double part)
{
    // Each channel moves on its own: from 0.2 towards 1.0 with part 0.25 gives 0.2 + 0.8 × 0.25 =
    // 0.4. The result is opaque, since alpha is not carried over, and part is not clamped; the
    // callers here stay between 0.25 and 0.6.
    return QColor::fromRgbF(float(from.redF() + (to.redF() - from.redF()) * part),
                            float(from.greenF() + (to.greenF() - from.greenF()) * part),
                            float(from.blueF() + (to.blueF() - from.blueF()) * part));
}

QString css(const QColor &color)
{
    return color.name(QColor::HexRgb);
}

// A fill from a lighter top to the colour itself, or the flat colour.
QString fill(const QColor &color, bool gradient)
{
    if (!gradient)
        return css(color);
    return QStringLiteral("qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, stop:1 %2)")
        .arg(css(mix(color, Qt::white, 0.25)), css(color));
}
} // namespace

QPalette SkinLook::palette() const
{
    QPalette p;
    const QColor mid = mix(window, text, 0.35);
    // Active and Inactive get the same colours, so a window keeps its look when it loses the
    // focus; only Disabled differs.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool disabled = group == QPalette::Disabled;
        // Disabled text is half way to its background: readable, clearly out of use.
        const auto ink = [&](const QColor &color, const QColor &background) {
            return disabled ? mix(color, background, 0.55) : color;
        };
        p.setColor(group, QPalette::Window, window);
        p.setColor(group, QPalette::WindowText, ink(text, window));
        // A disabled entry box takes the window's colour, so it no longer stands out as a place to
        // type.
        p.setColor(group, QPalette::Base, disabled ? window : base);
        p.setColor(group, QPalette::AlternateBase, alternateBase);
        p.setColor(group, QPalette::Text, ink(text, base));
        p.setColor(group, QPalette::Button, button);
        p.setColor(group, QPalette::ButtonText, ink(buttonText, button));
        // BrightText has to stand out from the normal text, so a dark look, whose text is light,
        // gets black here.
        p.setColor(group, QPalette::BrightText, isDark() ? QColor(Qt::black) : QColor(Qt::white));
        p.setColor(group, QPalette::Highlight, disabled ? mid : highlight);
        p.setColor(group, QPalette::HighlightedText, highlightedText);
        p.setColor(group, QPalette::ToolTipBase, base);
        p.setColor(group, QPalette::ToolTipText, text);
        p.setColor(group, QPalette::PlaceholderText, mix(text, base, 0.5));
        p.setColor(group, QPalette::Link, highlight);
        p.setColor(group, QPalette::LinkVisited, mix(highlight, text, 0.3));
        // The bevel shades come from the button colour, from Light through Midlight to Dark and
        // Shadow, so that raised edges suit the look.
        p.setColor(group, QPalette::Light, mix(button, Qt::white, 0.5));
        p.setColor(group, QPalette::Midlight, mix(button, Qt::white, 0.25));
        p.setColor(group, QPalette::Mid, mid);
        p.setColor(group, QPalette::Dark, mix(button, Qt::black, 0.35));
        p.setColor(group, QPalette::Shadow, mix(button, Qt::black, 0.6));
    }
    return p;
}

// Later rules win over earlier ones of equal weight, so the order of the button rules matters: a
// focused button under the mouse keeps the 2px focus border, not just the hover colour.
QString SkinLook::styleSheet() const
{
    const QColor frame = mix(window, text, 0.3);
    const QString r = QString::number(radius);
    QString sheet;
    sheet += QStringLiteral("QMenuBar { background: %1; color: %2; }\n")
                 .arg(fill(accent, gradient), css(accentText));
    sheet += QStringLiteral("QMenuBar::item { background: transparent; padding: 4px 10px; }\n");
    sheet +=
        QStringLiteral("QMenuBar::item:selected, QMenuBar::item:pressed { background: %1; color: %2; }\n")
            .arg(css(highlight), css(highlightedText));
    sheet += QStringLiteral("QStatusBar { background: %1; color: %2; }\n")
                 .arg(fill(accent, gradient), css(accentText));
    // Labels do not inherit the bar's colour from the sheet; without this rule they would use the
    // palette's text colour, which is chosen for the window and not for the accent.
    sheet += QStringLiteral("QStatusBar QLabel { color: %1; }\n").arg(css(accentText));
    sheet +=
        QStringLiteral("QHeaderView::section { background: %1; color: %2; padding: 3px 4px; border: none;"
                       " border-left: 1px solid %3; border-bottom: 1px solid %3; }\n")
            .arg(fill(accent, gradient), css(accentText), css(mix(accent, Qt::black, 0.25)));
    sheet += QStringLiteral("QGroupBox { border: 1px solid %1; border-radius: %2px; margin-top: 0.8em;"
                            " padding-top: 0.4em; }\n")
                 .arg(css(frame), r);
    // The title is the highlight colour shifted for contrast: towards white on a dark look,
    // towards the text colour on a light one.
    sheet += QStringLiteral("QGroupBox::title { subcontrol-origin: margin; padding: 0 4px; color: %1; }\n")
                 .arg(css(isDark() ? mix(highlight, Qt::white, 0.35) : mix(highlight, text, 0.35)));
    // Once a sheet sets border and background, the style's own button shape is gone, so padding
    // and minimum height are given here too.
    sheet +=
        QStringLiteral("QPushButton { background: %1; color: %2; border: 1px solid %3; border-radius: %4px;"
                       " padding: 4px 12px; min-height: 1.3em; }\n")
            .arg(fill(button, gradient), css(buttonText), css(frame), r);
    sheet += QStringLiteral("QPushButton:hover { border-color: %1; }\n").arg(css(highlight));
    sheet +=
        QStringLiteral("QPushButton:pressed { background: %1; }\n").arg(css(mix(button, highlight, 0.3)));
    // The focused button keeps the wide frame of the program's focus style, which a style sheet
    // would otherwise paint over.
    sheet += QStringLiteral("QPushButton:focus { border: 2px solid %1; }\n").arg(css(highlight));
    // The plain button rule sets the text colour for all states, so the disabled one needs its
    // own; 0.55 is the same fade as in palette().
    sheet += QStringLiteral("QPushButton:disabled { color: %1; }\n").arg(css(mix(buttonText, button, 0.55)));
    // The pane is drawn one pixel higher so that it meets the lower edge of the tabs.
    sheet += QStringLiteral("QTabWidget::pane { border: 1px solid %1; border-radius: %2px; top: -1px; }\n")
                 .arg(css(frame), r);
    sheet +=
        QStringLiteral("QTabBar::tab { background: %1; color: %2; border: 1px solid %3; padding: 5px 12px;"
                       " border-top-left-radius: %4px; border-top-right-radius: %4px; }\n")
            .arg(fill(button, gradient), css(buttonText), css(frame), r);
    // The selected tab takes the window's colour for its fill and its bottom border, so no line
    // separates it from its page.
    sheet += QStringLiteral("QTabBar::tab:selected { background: %1; color: %2; border-bottom-color: %1; }\n")
                 .arg(css(window), css(text));
    return sheet;
}
