/*
 * Edits the picture and title of one table row on top of TEditorWindowBase, with IsEdit choosing
 * between updating a row and inserting one. A subclass supplies the texts, pictures and key field.
 * The fields are built once, filled in FormShow() and read back by validateInput() and save().
 */
#include "forms/reference/TPictureListEditor.h"

#include "core/reference/PictureListTable.h"
#include "ui/AppContext.h"
#include "ui/EnterMovesFocus.h"
#include "ui/TMyEdit.h"

#include <QComboBox>
#include <QFormLayout>

// The texts are copied but the table is kept by reference, so it must live as long as the editor.
TPictureListEditor::TPictureListEditor(AppContext &context, QWidget *parent, const PictureListTable &table,
                                       const Texts &texts, const QList<QIcon> &pictures)
    : TEditorWindowBase(context, parent), cbIcon(new QComboBox(this)), m_table(table), m_texts(texts),
      m_title(new TMyEdit(this))
{
    cbIcon->setObjectName(QStringLiteral("cbIcon"));
    cbIcon->setIconSize(QSize(32, 32));
    cbIcon->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The items have no text; their position in the list is the number that save() stores.
    for (const QIcon &picture : pictures)
        cbIcon->addItem(picture, QString());
    cbIcon->setCurrentIndex(0);
    EnterMovesFocus::install(cbIcon);

    m_title->setObjectName(texts.titleObjectName);
    m_title->setMaxLength(PictureListTable::TitleMaxLength);
    m_title->setMinimumWidth(260);

    auto *form = new QFormLayout;
    form->addRow(texts.pictureLabel, cbIcon);
    form->addRow(texts.titleLabel, m_title);
    bodyLayout()->addLayout(form);
    registerField(PictureListTable::TitleField, m_title);
}

void TPictureListEditor::FormShow()
{
    TEditorWindowBase::FormShow();
    setModeCaption(m_texts.caption, m_texts.newSuffix, m_texts.editSuffix);
    // For a new row the title is left as it is and the picture stays at the first one, chosen in
    // the constructor.
    if (IsEdit) {
        const PictureListRow row = m_table.row(m_context.db, editId());
        m_title->setText(row.title);
        // The bounds keep the index valid when the stored number does not fit: with 5 pictures, 7
        // selects index 4.
        cbIcon->setCurrentIndex(qBound(0, row.picture, cbIcon->count() - 1));
    }
}

ValidationResult TPictureListEditor::validateInput()
{
    return m_table.validate(m_title->text());
}

void TPictureListEditor::save()
{
    // An update needs the key the caller set; an insert produces one, which is written back
    // through the reference from editId().
    if (IsEdit)
        m_table.update(m_context.db, editId(), m_title->text(), cbIcon->currentIndex());
    else
        editId() = m_table.insert(m_context.db, m_title->text(), cbIcon->currentIndex());
}

QString TPictureListEditor::saveFailureMessage() const
{
    return QStringLiteral("بروز خطا در ذخیره اطلاعات");
}
