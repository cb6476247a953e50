// The command bar's 16 x 16 button pictures, drawn by the program itself.
#pragma once

#include <QIcon>

QIcon CommentButtonIcon();
QIcon SpellCheckButtonIcon();
QIcon ApplicationIcon();
