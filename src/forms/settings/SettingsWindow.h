#pragma once

#include <QDialog>

class AccountChooser;
class ColorDropButton;
class EntryEdit;
class QAction;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QTabWidget;
class SettingsNewsTab;
class SettingsPasswordTab;
struct AppContext;

// The settings window (frmSetting, "تنظیمات"): the user's preferences in the settings store, the
// newsletter server on its own tab and, on its security tab, the start-up password in the
// database. Save writes every preference in
// the fixed order and applies the chosen skin at once, then saves the password; a failed
// password check keeps the window open on the security tab with the preferences already written.
// After exec(), saved() tells the caller whether preferences were written, so that it reads them
// again (also when the user cancelled after a failed password check).
class SettingsWindow : public QDialog
{
    Q_OBJECT

public:
    explicit SettingsWindow(AppContext &context, QWidget *parent = nullptr);

    bool saved() const { return m_saved; }

    QAction *actionSave() const { return m_actionSave; }
    QAction *actionCancel() const { return m_actionCancel; }

private:
    QAction *m_actionSave = nullptr;
    QAction *m_actionCancel = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QWidget *buildGeneralTab();
    QWidget *buildColorsTab();
    QWidget *buildSkinTab();
    QWidget *buildDisplayTab();
    void prepareToShow();
    void loadPreferences();
    void writePreferences();
    void onSave();
    void onCancel();
    void resetColors();
    void showSkinPreview();
    void setDateCondition(int index);
    int dateCondition() const;

    AppContext &m_context;
    QTabWidget *m_pages;
    QButtonGroup *m_dateCondition;
    AccountChooser *m_accountChooser;
    EntryEdit *m_delimiterEdit;
    QComboBox *m_languageBox;
    QCheckBox *m_remindBackUpBox;
    QCheckBox *m_hideHafezBox;
    QCheckBox *m_persianDigitsBox;
    QCheckBox *m_tomansBox;
    EntryEdit *m_reportTitleEdit;
    ColorDropButton *m_receiveColor;
    ColorDropButton *m_payeeColor;
    EntryEdit *m_payeeMoreEdit;
    ColorDropButton *m_payeeMoreColor;
    EntryEdit *m_receiveMoreEdit;
    ColorDropButton *m_receiveMoreColor;
    SettingsPasswordTab *m_passwordTab;
    SettingsNewsTab *m_newsTab;
    QComboBox *m_themeBox;
    QLabel *m_themePreview;
    bool m_mayClose = true;
    bool m_saved = false;
};
