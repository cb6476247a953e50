// Key events as the window delivers a held key: its press, then, while it
// is held, pairs of release and press at one time, then its release. Each
// call is later than the one before.
#pragma once

#include <Qt>

class QWidget;

void SendKey(QWidget& to, bool press, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// How the window reports the repeats of a held key: marked as such, or, as
// X11 sometimes does, not.
enum class Repeats { MARKED, UNMARKED };
// The repeats of a key held down a moment.
void SendKeyRepeats(QWidget& to, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                    Repeats repeats = Repeats::MARKED, int count = 3);
