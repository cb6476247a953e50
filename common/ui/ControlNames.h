// Every control is named by its resource id, so tests and the command
// dispatch find it by that number.
#pragma once

#include <QString>

template <typename Control>
Control* Named(Control* control, int id)
{
    control->setObjectName(QString::number(id));
    return control;
}
