#include "forms/reference/PictureListEditor.h"

#include "core/reference/PictureListTable.h"
#include "ui/AppContext.h"
#include "ui/EnterMovesFocus.h"
#include "ui/EntryEdit.h"

#include <QComboBox>
#include <QFormLayout>

PictureListEditor::PictureListEditor(AppContext &context, QWidget *parent, const PictureListTable &table,
                                       const Texts &texts, const QList<QIcon> &pictures)
    : EditorWindowBase(context, parent), cbIcon(new QComboBox(this)), m_table(table), m_texts(texts),
      m_title(new EntryEdit(this))
{
    cbIcon->setObjectName(QStringLiteral("cbIcon"));
    cbIcon->setIconSize(QSize(32, 32));
    cbIcon->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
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

void PictureListEditor::prepareToShow()
{
    EditorWindowBase::prepareToShow();
    setModeCaption(m_texts.caption, m_texts.newSuffix, m_texts.editSuffix);
    if (isEditMode()) {
        const PictureListRow row = m_table.row(m_context.db, editId());
        m_title->setText(row.title);
        cbIcon->setCurrentIndex(qBound(0, row.picture, cbIcon->count() - 1));
    }
}

ValidationResult PictureListEditor::validateInput()
{
    return m_table.validate(m_title->text());
}

void PictureListEditor::save()
{
    if (isEditMode())
        m_table.update(m_context.db, editId(), m_title->text(), cbIcon->currentIndex());
    else
        editId() = m_table.insert(m_context.db, m_title->text(), cbIcon->currentIndex());
}

QString PictureListEditor::saveFailureMessage() const
{
    return QStringLiteral("بروز خطا در ذخیره اطلاعات");
}
