#pragma once

#include <QString>
#include <QWidget>

class QPushButton;
struct AppContext;

// An optional choice made through a picker: a button that shows what was chosen (noneCaption
// while nothing is) and a small button beside it that clears the choice. Subclasses open their
// picker in choose() and forget their choice in clear().
class ChoiceBox : public QWidget
{
    Q_OBJECT

public:
    QPushButton *chooseButton() const { return m_chooseButton; }
    virtual void clear() = 0;

protected:
    // buttonName is the design name of the choosing button; the clearing one is buttonName +
    // "Clear".
    ChoiceBox(AppContext &context, const QString &buttonName, const QString &noneCaption, QWidget *parent);

    virtual void choose() = 0;
    // After a choice the focus moves on, as the windows' entry boxes do.
    void moveFocusOn();

    AppContext &m_context;
    QPushButton *m_chooseButton;
};
