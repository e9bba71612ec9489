/*
 * Edits the picture and title of one row of a PictureListTable, for a subclass that supplies the
 * texts, the pictures and the key field. The constructor builds the fields, prepareToShow() fills
 * them in edit mode, and validateInput() and save() pass them to the table. The picture is stored
 * as the index in the drop-down.
 */
#include "forms/reference/PictureListEditor.h"

#include "core/reference/PictureListTable.h"
#include "ui/AppContext.h"
#include "ui/EnterMovesFocus.h"
#include "ui/EntryEdit.h"

#include <QComboBox>
#include <QFormLayout>

namespace {
constexpr int PictureSize = 32;
constexpr int TitleMinimumWidth = 260;
} // namespace

// No row is read here: editId() is still pure virtual during this constructor. The table is kept
// by reference and must outlive the editor.
PictureListEditor::PictureListEditor(AppContext &context, QWidget *parent, const PictureListTable &table,
                                     const Texts &texts, const QList<QIcon> &pictures)
    : EditorWindowBase(context, parent), m_table(table), m_texts(texts), m_pictureBox(new QComboBox(this)),
      m_titleEdit(new EntryEdit(this))
{
    m_pictureBox->setObjectName(QStringLiteral("cbIcon"));
    m_pictureBox->setIconSize(QSize(PictureSize, PictureSize));
    m_pictureBox->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Items are added in list order, so reordering the pictures would change what the stored
    // numbers show.
    for (const QIcon &picture : pictures)
        m_pictureBox->addItem(picture, QString());
    m_pictureBox->setCurrentIndex(0);
    EnterMovesFocus::install(m_pictureBox);

    m_titleEdit->setObjectName(texts.titleObjectName);
    m_titleEdit->setMaxLength(PictureListTable::TitleMaxLength);
    m_titleEdit->setMinimumWidth(TitleMinimumWidth);

    auto *form = new QFormLayout;
    form->addRow(texts.pictureLabel, m_pictureBox);
    form->addRow(texts.titleLabel, m_titleEdit);
    bodyLayout()->addLayout(form);
    registerField(PictureListTable::TitleField, m_titleEdit);
}

void PictureListEditor::prepareToShow()
{
    EditorWindowBase::prepareToShow();
    setModeCaption(m_texts.caption, m_texts.newSuffix, m_texts.editSuffix);
    if (isEditMode()) {
        // The row is read by key, so editId() must be set before an editor in edit mode is shown.
        const PictureListRow row = m_table.row(m_context.db, editId());
        m_titleEdit->setText(row.title);
        // A stored number outside the list is moved to its nearest end: with 10 pictures, 12
        // selects index 9 and -1 selects 0.
        m_pictureBox->setCurrentIndex(qBound(0, row.picture, m_pictureBox->count() - 1));
    }
    // The name is what the user types first; the picture list would swallow the keys.
    m_titleEdit->setFocus();
}

ValidationResult PictureListEditor::validateInput()
{
    return m_table.validate(m_titleEdit->text());
}

void PictureListEditor::save()
{
    // editId() returns a reference, so the assignment after an insert writes into the subclass's
    // own key field.
    if (isEditMode())
        m_table.update(m_context.db, editId(), m_titleEdit->text(), m_pictureBox->currentIndex());
    else
        editId() = m_table.insert(m_context.db, m_titleEdit->text(), m_pictureBox->currentIndex());
}

QString PictureListEditor::saveFailureMessage() const
{
    return QStringLiteral("بروز خطا در ذخیره اطلاعات");
}
