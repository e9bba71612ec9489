#pragma once

#include <QString>
#include <QWidget>

class QPushButton;
class QToolButton;
struct AppContext;

// A choice made through a picker window (AccountChooser, GroupChooser): a button that shows what
// is chosen (the none caption while nothing is) and, where the choice may be left out, a small
// button beside it that clears it. Space or Enter on the button opens the picker (Enter through
// EnterPressesButton, as on every button), Delete clears. Windows find both buttons by their
// design names, so each window names them itself.
class ChooserBase : public QWidget
{
    Q_OBJECT

public:
    QPushButton *chooseButton() const { return m_chooseButton; }
    // nullptr when the choice cannot be cleared.
    QToolButton *clearButton() const { return m_clearButton; }

    // Forgets the choice without telling anyone, as a window does when it starts afresh.
    void clear();

    // Whether an approved choice moves the focus on to the next control, as the windows' entry
    // boxes do (the default); report windows keep it on the button.
    void setMovesFocusOn(bool on) { m_movesFocusOn = on; }

    // What the button says while nothing is chosen, where a window means something else by an
    // empty choice ("no group") or has a hint to show in its place.
    void setNoneCaption(const QString &caption);

signals:
    // The user approved a choice in the picker (the same one again included) or cleared it.
    void choiceChanged();

protected:
    // clearName empty: the choice cannot be cleared, and there is no clear button.
    ChooserBase(AppContext &context, const QString &chooseName, const QString &clearName,
                const QString &noneCaption, QWidget *parent);

    // Opens the picker; true when the user approved a choice, which the subclass then keeps.
    virtual bool pick() = 0;
    // Drops the subclass's choice.
    virtual void forget() = 0;

    // Shows the chosen item's caption, or the none caption for an empty one.
    void showChoice(const QString &caption);

    bool eventFilter(QObject *watched, QEvent *event) override;

    AppContext &m_context;

private:
    void choose();
    void clearByUser();
    void moveFocusOn();

    QString m_noneCaption;
    bool m_showsNone = true;
    QPushButton *m_chooseButton;
    QToolButton *m_clearButton = nullptr;
    bool m_movesFocusOn = true;
};
