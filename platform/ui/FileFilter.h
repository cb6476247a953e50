// The handheld's file-type filter ("Text (*.txt)|*.txt|") in Qt's form.
#pragma once

#include <QStringList>

#include "platform/text/CString.h"

// One Qt name filter per description/pattern pair, in order, up to the empty
// description that ends the list: "Graphic Files (*.jpg;*.gif)|*.jpg; *.gif|"
// gives "Graphic Files (*.jpg *.gif)". A pattern list in the description is
// replaced by the pair's own patterns; "*.*" matches every name, as on the
// handheld.
QStringList ToQtNameFilters(const CString& filter);
