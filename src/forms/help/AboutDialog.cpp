/*
 * Builds a small dialog that shows the icon, the product title, the version and two links, one
 * above the other. Everything is put together in the constructor: the web and mail addresses are
 * read from the settings at that moment, so a dialog made later shows later values. The only
 * action is the button that closes it.
 */
#include "forms/help/AboutDialog.h"

#include "core/Settings.h"
#include "ui/AppServices.h"
#include "ui/ProductTitle.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

AboutDialog::AboutDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(u"frmAbout"_s);
    setWindowTitle(u"درباره"_s);
    auto *layout = new QVBoxLayout(this);

    auto *logo = new QLabel(this);
    logo->setPixmap(QPixmap(u":/pictures/icon.png"_s));
    logo->setAlignment(Qt::AlignCenter);
    layout->addWidget(logo);

    auto *name = new QLabel(productTitle(), this);
    name->setObjectName(u"lblName"_s);
    QFont bold = name->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.3);
    name->setFont(bold);
    name->setAlignment(Qt::AlignCenter);
    layout->addWidget(name);

    auto *version = new QLabel(u"نسخه: "_s + AppServices::versionText(), this);
    version->setObjectName(u"lblVersion"_s);
    version->setAlignment(Qt::AlignCenter);
    layout->addWidget(version);

    const QString web = Settings::value(Settings::Key::WebAddress);
    // One arg() call fills both %1 places, the target and the visible text. Escaping comes first,
    // so that a quote, "&" or "<" in the setting cannot break the markup.
    auto *site = new QLabel(u"<a href=\"%1\">%1</a>"_s.arg(web.toHtmlEscaped()), this);
    site->setObjectName(u"lblWeb"_s);
    site->setOpenExternalLinks(true);
    site->setAlignment(Qt::AlignCenter);
    layout->addWidget(site);

    const QString mail = Settings::value(Settings::Key::SupportEmail);
    auto *support = new QLabel(u"<a href=\"mailto:%1\">%1</a>"_s.arg(mail.toHtmlEscaped()), this);
    support->setObjectName(u"lblSupport"_s);
    support->setOpenExternalLinks(true);
    support->setAlignment(Qt::AlignCenter);
    layout->addWidget(support);

    auto *buttons = new QDialogButtonBox(this);
    // The accept role makes the box emit accepted(), which closes the dialog.
    QPushButton *close = buttons->addButton(u"بستن"_s, QDialogButtonBox::AcceptRole);
    close->setObjectName(u"btnClose"_s);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
}
