// A press that opens another view ends there: the rest of its click (the
// second press of a double-click, the double-click itself and its release)
// is not passed on to the view that took its place under the pointer. A
// later click, or a double-click begun in the new view, reaches it as usual.
#pragma once

class QMouseEvent;

// Called by a control whose press opened another view.
void EndClickHere(const QMouseEvent& press);
