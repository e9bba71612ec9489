/*
 * Draws a tool button whose icon is its current colour and whose menu holds a grid of colour cells
 * and an entry for the colour dialog. A click on a cell and an accepted dialog both end in
 * setColor(), the one place that changes m_color. It redraws the button through showColor() and
 * then emits colorChanged, so a listener already finds the new colour in color().
 */
#include "forms/settings/ColorDropButton.h"

#include <QColorDialog>
#include <QGridLayout>
#include <QMenu>
#include <QPainter>
#include <QWidgetAction>

namespace {
// Light tints first, as ledger rows mostly want them, then the strong colours; white and black
// at the corners.
const QRgb PaletteColors[] = {
    0xFFFFFF, 0xFFE4E1, 0xFFF4D6, 0xFFFFE0, 0xE6F7E6, 0xE0F2FF, 0xEDE4FF, 0xF2F2F2,
    0xFFB3B3, 0xFFD699, 0xFFF099, 0xB8E6B8, 0x99CCFF, 0xC9B3FF, 0xFFB3E6, 0xD9D9D9,
    0xE53935, 0xFB8C00, 0xFDD835, 0x43A047, 0x1E88E5, 0x5E35B1, 0xD81B60, 0x808080,
    0x8B0000, 0x8B4513, 0x808000, 0x1B5E20, 0x0D47A1, 0x311B92, 0x880E4F, 0x000000,
};
// The cell number gives the place in the grid: number 10, 0xFFF099, goes to row 10 / 8 = 1 and
// column 10 % 8 = 2.
constexpr int PaletteColumns = 8;

QIcon swatch(const QColor &color, const QSize &size)
{
    QPixmap picture(size);
    picture.fill(color);
    QPainter painter(&picture);
    painter.setPen(QColor(0x606060));
    // A one-pixel pen draws the right and bottom edges just outside the rectangle, so it is made
    // one smaller to keep the whole frame inside the picture.
    painter.drawRect(picture.rect().adjusted(0, 0, -1, -1));
    return QIcon(picture);
}
} // namespace

ColorDropButton::ColorDropButton(QWidget *parent) : QToolButton(parent)
{
    setPopupMode(QToolButton::InstantPopup);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setIconSize(QSize(56, 14));
    setMenu(new QMenu(this));
    buildPalette();
    showColor();
}

void ColorDropButton::buildPalette()
{
    auto *grid = new QWidget(menu());
    auto *layout = new QGridLayout(grid);
    layout->setSpacing(2);
    layout->setContentsMargins(4, 4, 4, 4);
    int i = 0;
    for (const QRgb rgb : PaletteColors) {
        const QColor color(rgb);
        auto *cell = new QToolButton(grid);
        cell->setObjectName(QStringLiteral("color") + color.name().mid(1).toUpper());
        cell->setAutoRaise(true);
        cell->setIconSize(QSize(16, 16));
        cell->setIcon(swatch(color, QSize(16, 16)));
        cell->setToolTip(color.name().mid(1).toUpper());
        // A button inside a QWidgetAction triggers no menu action, so the menu has to be closed by
        // hand. The colour is captured by value because the loop variable is gone by the time of
        // the click.
        connect(cell, &QToolButton::clicked, this, [this, color] {
            menu()->close();
            setColor(color);
        });
        layout->addWidget(cell, i / PaletteColumns, i % PaletteColumns);
        ++i;
    }
    auto *cells = new QWidgetAction(menu());
    cells->setDefaultWidget(grid);
    menu()->addAction(cells);
    menu()->addSeparator();
    m_moreColors = menu()->addAction(QStringLiteral("&بیشتر..."));
    connect(m_moreColors, &QAction::triggered, this, &ColorDropButton::chooseMoreColors);
}

void ColorDropButton::chooseMoreColors()
{
    // The program's own dialog (not the desktop's), so that it is right to left like the rest.
    QColorDialog dialog(m_color, window());
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (dialog.exec() == QDialog::Accepted && dialog.selectedColor().isValid())
        setColor(dialog.selectedColor());
}

void ColorDropButton::setColor(const QColor &color)
{
    // Setting the colour already shown emits nothing, and an invalid colour leaves the old one in
    // place.
    if (!color.isValid() || color == m_color)
        return;
    m_color = color;
    showColor();
    emit colorChanged(m_color);
}

void ColorDropButton::showColor()
{
    setIcon(swatch(m_color, iconSize()));
    setToolTip(m_color.name().mid(1).toUpper());
}
