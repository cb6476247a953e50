// A key press that chose or opened something ends there: while the key is
// held, its auto-repeats reach nothing, neither the control that takes the
// keyboard next nor a window the press opened. Its release followed by a
// new press of it, or a press of another key, ends the hold.
#pragma once

class QKeyEvent;

// Called by a control that acted on the press.
void EndKeyHere(const QKeyEvent& press);
