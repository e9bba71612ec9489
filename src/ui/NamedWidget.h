#pragma once

#include <QString>
#include <QWidget>

#include <utility>

// A child widget made with its object name set, the name tests and tools find it by:
// namedWidget<QLabel>(this, "lblRemain", text) is new QLabel(text, this) named "lblRemain".
template <typename Widget, typename... Arguments>
Widget *namedWidget(QWidget *parent, const QString &objectName, Arguments &&...arguments)
{
    auto *widget = new Widget(std::forward<Arguments>(arguments)..., parent);
    widget->setObjectName(objectName);
    return widget;
}
