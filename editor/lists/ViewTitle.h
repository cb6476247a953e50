// The font of the editor's form views, their centred title in a 12-point
// bold form of that font, and the inspection's address line below it.
#pragma once

class CInspectionTable;
class QLabel;
class QWidget;

// The forms' own font, 10-point Arial, for the view and its controls.
void UseFormFont(QWidget& view);

QLabel* MakeViewTitle(const wchar_t* text, int id, QWidget* view);

// The centred address line under a view's title, wrapped where the view is
// narrower than the address.
QLabel* MakeAddressLine(int id, QWidget* view);

// The dwelling's address and its city line, joined by ", ".
void ShowAddressLine(QLabel& label, const CInspectionTable& inspection);
