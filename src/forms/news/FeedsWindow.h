#pragma once

#include <QDialog>
#include <QHash>

class QPushButton;
class QTextEdit;
class QTreeWidgetItem;
class RowView;
struct AppContext;

// "پیام های دریافتی": the stored newsletter messages, newest first, each row showing the date
// its name begins with, unread ones in bold and read ones greyed. The selected message is shown
// in the read-only box below, and showing it marks it read; the first one is shown when the
// window opens.
class FeedsWindow : public QDialog
{
    Q_OBJECT

public:
    explicit FeedsWindow(AppContext &context, QWidget *parent = nullptr);

    // The most that the text box shows of one message.
    static constexpr int ShownCharacters = 2000;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void loadMessages();
    void showMessage(const QString &fileName);
    void showAsRead(QTreeWidgetItem *row, bool read) const;

    AppContext &m_context;
    RowView *m_grid;
    QTextEdit *m_textBox;
    QPushButton *m_closeButton;
    QHash<QString, QString> m_texts;
    bool m_loaded = false;
};
