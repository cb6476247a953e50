// How the main frame makes the view of a kind when it is first shown.
#pragma once

#include <functional>

class CMoravelViewBase;

// The new view of that kind, or nullptr when this build has none.
using ViewFactory = std::function<CMoravelViewBase*(int kind)>;

// The program's own views.
CMoravelViewBase* CreateStandardView(int kind);
// Whether CreateStandardView makes a view of that kind.
bool IsStandardViewBuilt(int kind);
