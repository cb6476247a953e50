// Key events as the window delivers a held key: its press, then pairs of
// auto-repeated release and press while it is held, then its release.
#pragma once

#include <Qt>

class QWidget;

void SendKey(QWidget& to, bool press, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
             bool autoRepeat = false);
// The auto-repeats of a key held down a moment.
void SendKeyRepeats(QWidget& to, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, int count = 3);
