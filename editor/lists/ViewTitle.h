// The font of the editor's form views and their centred title, in a
// 12-point bold form of that font.
#pragma once

class QLabel;
class QWidget;

// The forms' own font, 10-point Arial, for the view and its controls.
void UseFormFont(QWidget& view);

QLabel* MakeViewTitle(const wchar_t* text, int id, QWidget* view);
