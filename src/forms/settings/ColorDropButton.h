#pragma once

#include <QColor>
#include <QToolButton>

class QColorDialog;

// A colour button with a drop-down palette: the button shows its colour; its menu offers a
// palette of colours and, last, "&بيشتر..." for any colour through the colour dialog. The colour is
// white until it is set or chosen.
class ColorDropButton : public QToolButton
{
    Q_OBJECT

public:
    explicit ColorDropButton(QWidget *parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor &color);

    // The menu entry that opens the colour dialog.
    QAction *moreColorsAction() const { return m_moreColors; }

signals:
    void colorChanged(const QColor &color);

private:
    void buildPalette();
    void chooseMoreColors();
    void showColor();

    QColor m_color = Qt::white;
    QAction *m_moreColors = nullptr;
};
