// One event filter of a kind for the whole program, made and installed on
// the application the first time it is asked for; it lives as long as the
// application.
#pragma once

#include <QApplication>

template <typename Filter>
Filter& ProgramFilter()
{
    static Filter* filter = [] {
        auto* made = new Filter;
        made->setParent(qApp);
        qApp->installEventFilter(made);
        return made;
    }();
    return *filter;
}
